// Linked into every program of a sanitizer build, so that the leak checker reports only our own leaks.

// The graphics driver keeps a few allocations in its globals. Once unloaded, it would seem to have lost them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
