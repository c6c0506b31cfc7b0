/*
 * Reads one named entry of the looks table into a PersonLook. An entry may build on another
 * through "like": the base is read first and the entry's own values are laid over it, so whatever
 * it leaves out is inherited. Unknown keys are reported as failures, which catches misspelt names.
 */
#include "scenes/models/people/look.h"

namespace morvane {
namespace {

// Writes through the pointers into the look being built. A missing group or number leaves the
// inherited value or the default.
void ReadNumbers(const DataNode& look, std::string_view group,
                 const std::map<std::string, float*>& fields) {
  if (!look.Has(group)) return;
  for (const auto& [name, value] : look[group].Members()) {
    if (!fields.contains(name)) value.Fail("unknown key");
    *fields.at(name) = value.As<float>();
  }
}

void ReadProportions(const DataNode& table, PersonLook& look) {
  BodyBuild& build = look.build;
  ReadNumbers(table, "build",
              {{"size", &build.size},
               {"head", &build.head},
               {"shoulders", &build.shoulders},
               {"waist", &build.waist},
               {"hips", &build.hips},
               {"limbs", &build.limbs},
               {"jaw", &build.jaw}});
  Expression& face = look.face;
  ReadNumbers(table, "face",
              {{"frown", &face.frown},
               {"eyeHeight", &face.eyeHeight},
               {"brows", &face.brows},
               {"lashes", &face.lashes},
               {"nose", &face.nose},
               {"smile", &face.smile},
               {"smirk", &face.smirk},
               {"mouth", &face.mouth}});
}

}  // namespace

PersonLook PersonLook::Read(const DataNode& looks, std::string_view name) {
  const DataNode table = looks[name];
  table.AllowOnly(
      {"like", "build", "colors", "face", "hair", "sleeves", "shorts", "skirt", "wears"});
  // The base goes through this same function, so it must have all the required colours itself, and
  // a chain of bases must end in an entry without "like".
  PersonLook look = table.Has("like") ? Read(looks, table["like"].As<std::string>()) : PersonLook{};
  ReadProportions(table, look);
  if (table.Has("colors")) {
    // Colours are merged part by part, so an entry can change just one.
    for (const auto& [part, color] : table["colors"].Members())
      look.colors[part] = color.As<Color>();
  }
  for (const std::string part :
       {"skin", "hair", "top", "bottom", "shoes", "soles", "eyes", "lips"}) {
    if (!look.Has(part)) table.Fail("has no colour for " + part);
  }
  if (table.Has("hair")) {
    look.hair = table["hair"].OneOf<HairLength>(
        {{"none", HairLength::None}, {"short", HairLength::Short}, {"long", HairLength::Long}});
  }
  if (table.Has("sleeves")) {
    look.hasLongSleeves = table["sleeves"].OneOf<bool>({{"short", false}, {"long", true}});
  }
  if (table.Has("skirt")) look.skirtHem = table["skirt"].As<float>();
  look.wearsShorts = table.Or("shorts", look.wearsShorts);
  // A list given here replaces the inherited one as a whole.
  look.wears = table.Or("wears", look.wears);
  return look;
}

}  // namespace morvane
