// Opens web addresses in the system browser.
#pragma once

#include "platform/services.h"

namespace delve {

class SdlBrowser : public Browser {
 public:
  void open(const std::string& url) override;
};

}  // namespace delve
