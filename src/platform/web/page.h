// The functions of the page (delve_web.js) that the browser's backend calls, and the functions of
// ours that the page calls back. Pictures, fonts and sounds go by number: the catalogue's order.
#pragma once

#include <cstdint>

extern "C" {

// Start-up: the page fetches the catalogue and hands it to delve_web_catalogue(); that asks for
// every asset; delve_page_load() loads them all and then calls delve_web_begin().
void delve_page_boot();
void delve_page_want_picture(int picture, const char* name);
void delve_page_want_font(int font, const char* file, int size);
void delve_page_want_sound(int number, const char* file);
void delve_page_load();
void delve_page_fail(const char* message);

// 1 for a picture that loaded and whose every pixel is wholly opaque.
int delve_page_picture_opaque(int picture);

// The canvas. A sprite draws the top left width x height of its frame (frameWidth x frameHeight
// from sourceX on) and returns 0 when its picture did not load.
void delve_page_clear(int r, int g, int b);
int delve_page_sprite(int picture, double sourceX, double frameWidth, double frameHeight, double width,
                      double height, double x, double y, double rotation, double originX, double originY,
                      double opacity);
void delve_page_text(int font, const char* text, double x, double y, int align, int rgb, double opacity,
                     double maxWidth, int rimWidth, int rimRgb);
void delve_page_rect(double x, double y, double w, double h, int rgb, double opacity);
void delve_page_clip(double x, double y, double w, double h);
void delve_page_unclip();

// Web Audio: sounds by their catalogue number.
void delve_page_play(int number, int loop);
void delve_page_stop(int number);
void delve_page_volume(int number, double volume);

// Local storage: a value's length in bytes, -1 when it is missing, -2 when it is there but holds
// no bytes that can be read (delve_page_stored_problem() then tells why).
int delve_page_stored_size(const char* name);
void delve_page_stored_problem(char* out, int capacity);
void delve_page_stored_copy(const char* name, std::uint8_t* out);
int delve_page_store(const char* name, const std::uint8_t* bytes, int length);
// Moves a value to a new key made of its name, the label and the moment; 0 when it could not.
int delve_page_set_aside(const char* name, const char* label, char* out, int capacity);

// A message for the player that needs no answer.
void delve_page_notice(const char* message);

void delve_page_open(const char* url);

// The footer beside the canvas: the version, and the download of a file.
void delve_page_show_version(const char* text);
void delve_page_download(const char* name, const std::uint8_t* bytes, int length);
// requestAnimationFrame calls delve_web_refresh() until delve_page_stop_refreshes().
void delve_page_start_refreshes();
void delve_page_stop_refreshes();
}
