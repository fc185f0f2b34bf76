// Freed memory held back to catch late uses would read as growth in a soak.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}
