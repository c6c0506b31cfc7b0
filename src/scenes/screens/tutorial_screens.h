#pragma once

namespace morvane {

class Object;
struct City;

/// The pointers, hints and panels of the tutorials, whose components the hub must carry already.
void AddTutorialScreens(const City& city);

/// The control or panel of that name, on any of the city's canvases.
Object& FindOnScreen(const City& city, const char* name);

}  // namespace morvane
