/*
 * Puts shared text on the SDL clipboard and hands web addresses to the browser, raising a notice
 * for the player after each share and each failed opening. A headless run touches neither and
 * counts as success.
 */
#include "platform/device/links.h"

#include <SDL.h>

#include "platform/log.h"

namespace morvane {

void LocalLinks::Share(const std::string& text) {
  const bool isCopied = isHeadless_ || SDL_SetClipboardText(text.c_str()) == 0;
  notice.Raise(isCopied ? "Copied to the clipboard. Paste it to a friend!"
                        : "The clipboard is not available.");
}

bool LocalLinks::Open(const std::string& address) {
  const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
  // The prefix test comes first, so SDL never receives another scheme, even in a headless run.
  if (isWeb && (isHeadless_ || SDL_OpenURL(address.c_str()) == 0)) return true;
  Log("cannot open '{}'", address);
  notice.Raise(address.empty() ? "There is no page to open yet." : "The page cannot be opened.");
  return false;
}

}  // namespace morvane
