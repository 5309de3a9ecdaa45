#ifdef __SANITIZE_ADDRESS__
/// The GL driver keeps memory until it is unloaded; while it stays loaded, none of that looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
