/*
 * Translates SDL scancodes into the PC's keys by looking them up in one constant table. Scancodes
 * name a key's position and not the letter printed on it, so the desktop's keyboard layout makes
 * no difference here: on a German keyboard the key marked Z sits where SDL has SDL_SCANCODE_Y, and
 * comes out as Key::y. Several positions may lead to the same key, but a position leads to one key
 * at most.
 */
#include "host/sdl/sdl_keys.h"

#include <algorithm>
#include <array>

namespace brackmoor::host {

namespace {

// One row of the table. To support another key, add a row; the lookup needs no change, and the
// order of the rows matters only if a position were listed twice, when the first would win.
struct KeyPlace {
    // The position on the desktop's keyboard, which is what the search compares. It should be
    // unique in the table.
    SDL_Scancode place;
    // What the game sees. This may repeat: both Ctrl keys give Key::control and both Alt keys
    // Key::alt, while the two Shift keys stay apart. The keypad's digits share the cursor keys'
    // values, so keypad 8 gives Key::up whatever the state of Num Lock, but keypad 5, plus, minus
    // and star have values of their own.
    Key key;
};

// clang-format off
constexpr auto key_places = std::to_array<KeyPlace>({
    {SDL_SCANCODE_ESCAPE, Key::escape},             {SDL_SCANCODE_1, Key::digit_1},
    {SDL_SCANCODE_2, Key::digit_2},                 {SDL_SCANCODE_3, Key::digit_3},
    {SDL_SCANCODE_4, Key::digit_4},                 {SDL_SCANCODE_5, Key::digit_5},
    {SDL_SCANCODE_6, Key::digit_6},                 {SDL_SCANCODE_7, Key::digit_7},
    {SDL_SCANCODE_8, Key::digit_8},                 {SDL_SCANCODE_9, Key::digit_9},
    {SDL_SCANCODE_0, Key::digit_0},                 {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_B, Key::b},                       {SDL_SCANCODE_C, Key::c},
    {SDL_SCANCODE_D, Key::d},                       {SDL_SCANCODE_E, Key::e},
    {SDL_SCANCODE_F, Key::f},                       {SDL_SCANCODE_G, Key::g},
    {SDL_SCANCODE_H, Key::h},                       {SDL_SCANCODE_I, Key::i},
    {SDL_SCANCODE_J, Key::j},                       {SDL_SCANCODE_K, Key::k},
    {SDL_SCANCODE_L, Key::l},                       {SDL_SCANCODE_M, Key::m},
    {SDL_SCANCODE_N, Key::n},                       {SDL_SCANCODE_O, Key::o},
    {SDL_SCANCODE_P, Key::p},                       {SDL_SCANCODE_Q, Key::q},
    {SDL_SCANCODE_R, Key::r},                       {SDL_SCANCODE_S, Key::s},
    {SDL_SCANCODE_T, Key::t},                       {SDL_SCANCODE_U, Key::u},
    {SDL_SCANCODE_V, Key::v},                       {SDL_SCANCODE_W, Key::w},
    {SDL_SCANCODE_X, Key::x},                       {SDL_SCANCODE_Y, Key::y},
    {SDL_SCANCODE_Z, Key::z},                       {SDL_SCANCODE_F1, Key::f1},
    {SDL_SCANCODE_F2, Key::f2},                     {SDL_SCANCODE_F3, Key::f3},
    {SDL_SCANCODE_F4, Key::f4},                     {SDL_SCANCODE_F5, Key::f5},
    {SDL_SCANCODE_F6, Key::f6},                     {SDL_SCANCODE_F7, Key::f7},
    {SDL_SCANCODE_F8, Key::f8},                     {SDL_SCANCODE_F9, Key::f9},
    {SDL_SCANCODE_F10, Key::f10},                   {SDL_SCANCODE_MINUS, Key::minus},
    {SDL_SCANCODE_EQUALS, Key::equals},             {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_TAB, Key::tab},                   {SDL_SCANCODE_LEFTBRACKET, Key::left_bracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::right_bracket},{SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_SEMICOLON, Key::semicolon},       {SDL_SCANCODE_APOSTROPHE, Key::apostrophe},
    {SDL_SCANCODE_GRAVE, Key::grave},               {SDL_SCANCODE_BACKSLASH, Key::backslash},
    {SDL_SCANCODE_COMMA, Key::comma},               {SDL_SCANCODE_PERIOD, Key::full_stop},
    {SDL_SCANCODE_SLASH, Key::slash},               {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_LSHIFT, Key::left_shift},         {SDL_SCANCODE_RSHIFT, Key::right_shift},
    {SDL_SCANCODE_LCTRL, Key::control},             {SDL_SCANCODE_RCTRL, Key::control},
    {SDL_SCANCODE_LALT, Key::alt},                  {SDL_SCANCODE_RALT, Key::alt},
    {SDL_SCANCODE_CAPSLOCK, Key::caps_lock},        {SDL_SCANCODE_NUMLOCKCLEAR, Key::num_lock},
    {SDL_SCANCODE_SCROLLLOCK, Key::scroll_lock},    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},                 {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},               {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_END, Key::end},                   {SDL_SCANCODE_PAGEUP, Key::page_up},
    {SDL_SCANCODE_PAGEDOWN, Key::page_down},        {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_DELETE, Key::del},                {SDL_SCANCODE_KP_8, Key::up},
    {SDL_SCANCODE_KP_2, Key::down},                 {SDL_SCANCODE_KP_4, Key::left},
    {SDL_SCANCODE_KP_6, Key::right},                {SDL_SCANCODE_KP_7, Key::home},
    {SDL_SCANCODE_KP_1, Key::end},                  {SDL_SCANCODE_KP_9, Key::page_up},
    {SDL_SCANCODE_KP_3, Key::page_down},            {SDL_SCANCODE_KP_0, Key::insert},
    {SDL_SCANCODE_KP_PERIOD, Key::del},             {SDL_SCANCODE_KP_5, Key::keypad_5},
    {SDL_SCANCODE_KP_ENTER, Key::enter},            {SDL_SCANCODE_KP_PLUS, Key::keypad_plus},
    {SDL_SCANCODE_KP_MINUS, Key::keypad_minus},     {SDL_SCANCODE_KP_MULTIPLY, Key::keypad_star},
    {SDL_SCANCODE_KP_DIVIDE, Key::slash},
});
// clang-format on

} // namespace

// Callers must be ready for an empty result, as F11 and F12, for instance, have no row. The SDL
// host sends no event at all for such a key.
std::optional<Key> key_at(SDL_Scancode place) {
    // A search from the top, comparing only the place member. The table is short and not sorted by
    // scancode, so a binary search would not work on it.
    const auto* found = std::ranges::find(key_places, place, &KeyPlace::place);
    // The end of the table means no row matched, and must be ruled out before the key is read.
    return found == key_places.end() ? std::nullopt : std::optional(found->key);
}

} // namespace brackmoor::host
