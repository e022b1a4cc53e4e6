/*
 * Reads the running game and one recorded frame into a single JSON tree, one section after
 * another, without advancing the game. The texts and sprites come from the canvas passed in, the
 * rest from the game as it stands now, so the two agree only when the canvas holds the last frame
 * run. The small helpers turn an alignment into a word and a string table into an array.
 */
#include "game/dump.h"

#include "core/wp1_fields.h"

namespace delve {
namespace {

const char* alignName(Align a) {
  switch (a) {
    case Align::Left:
      return "left";
    case Align::Center:
      return "center";
    case Align::Right:
      return "right";
  }
  // Reached only by a value outside the enumerators.
  return "left";
}

// Copies entries first to N - 1, so with first = 1 table[1] becomes element 0 of the JSON array.
template <std::size_t N>
nlohmann::json textsFrom(const std::array<std::string, N>& table, std::size_t first) {
  nlohmann::json out = nlohmann::json::array();
  for (std::size_t i = first; i < N; ++i) out.push_back(table[i]);
  return out;
}

}  // namespace

nlohmann::json dumpState(Game& game, const RecordingCanvas& lastFrame) {
  nlohmann::json j;
  j["frame"] = game.lastFrame();

  // This reference, like those below, outlives later insertions into j because nlohmann::json
  // keeps its objects in a std::map.
  nlohmann::json& wp1 = j["wp1"];
  // By the field table's names; the stat table as one array.
  for (const Wp1Field& field : kWp1Fields)
    if (field.stat < 0) wp1[std::string(field.name)] = field.field.read(game.wp1());
  wp1["option"] = game.wp1().option;

  const Func& f = game.func();
  nlohmann::json& func = j["func"];
  func["option"] = f.option;
  func["scroll1"] = f.scroll1;
  func["scroll2"] = f.scroll2;
  func["scroll4"] = f.scroll4;
  func["scroll5"] = f.scroll5;
  func["roomnumber"] = f.roomnumber;
  func["sell"] = f.sell;
  // Keys d1 to d8; d[0] is left out.
  for (int n = 1; n <= 8; ++n) func["d" + std::to_string(n)] = f.d[n];
  func["w"] = f.w;
  func["h"] = textsFrom(f.h, 1);
  func["t"] = textsFrom(f.t, 1);
  func["p"] = textsFrom(f.p, 1);
  func["popup"] = f.popup;
  // These two are kept in the context's press record, not in Func.
  func["yy"] = game.context().press.yy;
  func["overlap"] = game.context().press.overlap;

  nlohmann::json& objects = j["objects"] = nlohmann::json::array();
  for (Object* o : game.world().objects())
    objects.push_back({{"kind", o->kind()},
                       {"id", o->id()},
                       {"x", o->x},
                       {"y", o->y},
                       {"visible", o->visible},
                       {"depth", o->depth}});

  nlohmann::json& drawnTexts = j["texts"] = nlohmann::json::array();
  for (const DrawnText& t : lastFrame.texts())
    drawnTexts.push_back({{"text", t.text},
                          {"x", t.x},
                          {"y", t.y},
                          {"font", t.font},
                          {"align", alignName(t.align)},
                          {"opacity", t.opacity}});

  // By name where the catalogue has the sound, else by number.
  nlohmann::json& sounds = j["sounds"] = nlohmann::json::array();
  for (const SoundLog::Played& p : game.sounds().played()) {
    const SoundInfo* info = game.platform().catalogue.soundByNumber(p.sound);
    // Each entry is a pair, such as [120, 7] for sound 7 at frame 120 when the catalogue lacks it.
    sounds.push_back({p.frame, info ? nlohmann::json(info->name) : nlohmann::json(p.sound)});
  }

  nlohmann::json& sprites = j["sprites"] = nlohmann::json::array();
  for (const DrawnSprite& s : lastFrame.sprites())
    sprites.push_back({{"name", s.name}, {"frame", s.frame}, {"x", s.x}, {"y", s.y}, {"opacity", s.opacity}});
  return j;
}

}  // namespace delve
