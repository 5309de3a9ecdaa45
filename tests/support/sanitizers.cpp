#ifdef __SANITIZE_ADDRESS__
/// The GL driver keeps memory until it is unloaded; while it stays loaded, none of that looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

/// The leak checker misreads the thread-local storage of libraries that were loaded at run time, such as the GL
/// driver's, and crashes on it in some memory layouts. So it does not look there, and what SDL and the loader keep
/// only in thread-local storage is not taken for a leak.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:_dl_map_object_deps\nleak:elf/dl-\nleak:dlfcn/"
           "\nleak:libopenal\nleak:libsndfile\nleak:libasound\nleak:libpulse\nleak:libEGL\nleak:libGLX\nleak:"
           "libgallium\nleak:libglapi\nleak:libglib\nleak:libgobject\nleak:libdbus\nleak:libfontconfig\n";
}
#endif
