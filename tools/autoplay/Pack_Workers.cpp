/*
 * Forks the workers, each with its own pipe back to the parent, then reads the pipes one after
 * another and collects the exit statuses. When a pipe or fork fails no more workers start, but
 * those already running are still read and waited for.
 */
#include "autoplay/Pack_Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

bool Pack_Workers(int workers, size_t count, const std::function<bool(size_t, std::string&)>& job,
                  const std::function<void()>& finish, std::string& lines)
{
    std::vector<int> pipes;
    std::vector<pid_t> pids;
    bool ok = true;
    for (int w = 0; w < workers && ok; ++w) {
        int fd[2];
        if (pipe(fd) != 0) {
            ok = false;
            break;
        }
        // Flushed before the fork, or a child would inherit buffered output and could print it
        // again.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            close(fd[0]);
            close(fd[1]);
            ok = false;
            break;
        }
        if (pid == 0) {
            close(fd[0]);
            int status = 0;
            for (size_t i = static_cast<size_t>(w); i < count; i += static_cast<size_t>(workers)) {
                std::string line;
                if (!job(i, line))
                    status = 1;
                line += "\n";
                if (write(fd[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                    status = 1;
            }
            if (finish)
                finish();
            close(fd[1]);
            _exit(status);
        }
        // With the parent's write end left open, the read below would never reach the end.
        close(fd[1]);
        pipes.push_back(fd[0]);
        pids.push_back(pid);
    }
    char buf[4096];
    for (int fd : pipes) {
        ssize_t got;
        while ((got = read(fd, buf, sizeof(buf))) > 0)
            lines.append(buf, static_cast<size_t>(got));
        close(fd);
    }
    for (pid_t pid : pids) {
        int status = 0;
        // waitpid stands first so that each child is still reaped once ok is false.
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}
