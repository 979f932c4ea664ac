#ifndef ADRESSES_H
#define ADRESSES_H

// The web pages the program hands to the desktop's browser.
namespace Adresses {

inline constexpr const char* pageDons = "https://ondivar.org/donations";
inline constexpr const char* siteQt = "https://www.qt.io";

} // namespace Adresses

#endif
