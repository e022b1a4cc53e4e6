// Opens web addresses in the system browser.
#pragma once

#include <SDL.h>

#include "platform/services.h"

namespace delve {

class SdlBrowser : public Browser {
 public:
  void open(const std::string& url) override { SDL_OpenURL(url.c_str()); }
};

}  // namespace delve
