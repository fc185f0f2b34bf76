#pragma once
// Work shared among worker processes, for tools that play many stages: the
// board lives in one global G, so each worker is a process of its own.
#include <functional>
#include <string>

// Runs jobs 0 to count - 1 in `workers` forked processes, job i in worker
// i % workers; a job fills its line of text, which comes back down a pipe,
// and says whether it went well. finish, when given, runs in each worker
// after its last job. The lines of every job, worker by worker; false when a
// job or a worker failed.
bool Pack_Workers(int workers, size_t count, const std::function<bool(size_t, std::string&)>& job,
                  const std::function<void()>& finish, std::string& lines);
