#if __has_feature(address_sanitizer)

// A graphics driver keeps its caches in globals. Were it unloaded, they would all look like leaks.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

#endif
