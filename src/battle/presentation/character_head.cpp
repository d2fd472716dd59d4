// The hero as the cards and lists show it: a head, and a flat picture of the whole figure.
#include <stdexcept>

#include "battle/presentation/character.h"
#include "engine/assets/assets.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "screens/widgets/ui_character_head.h"

namespace {

const ArtFile& FileOf(const std::string& art) {
    const ArtFile* file = ArtCatalogue::Baked().FindFile(art);
    if (!file) throw std::invalid_argument("There is no figure " + art);
    return *file;
}

// The parts of the first star level, with the eyes open.
bool IsRestingPart(const ArtPart& part) {
    const std::string_view eyes = part.Attribute("eyes");
    return part.Attribute("stars", "1").find('1') != std::string_view::npos && (eyes.empty() || eyes == "open");
}

void AddPart(Node& parent, const ArtFile& file, const ArtPart& part, Vector2 origin, int order) {
    Node& piece = parent.AddChild(part.name);
    piece.SetLocalPosition({file.ToWorld(part.position - origin), 0});
    piece.Add<SpriteRenderer>(part.sprite).sortingOrder = order;
}

std::string HeadId(const std::string& art) {
    return "heads/" + art;
}

} // namespace

void BuildCharacterHead(Node& node, const std::string& art) {
    const ArtFile& file = FileOf(art);
    const ArtPart* portrait = file.FindPoint("portrait");
    if (!portrait) throw std::invalid_argument("The figure " + art + " has no portrait");
    const float size = std::stof(std::string(portrait->Attribute("size", "130")));
    Node& head = node.AddChild("Head");
    head.SetLocalScale(file.unitsPerWorldUnit / size);
    node.Add<SortingGroup>();
    int order = 0;
    for (const ArtPart& part : file.sprites) {
        if (IsRestingPart(part) && part.Attribute("bone") == "head") {
            AddPart(head, file, part, portrait->position, order++);
        }
    }
    // Tints the parts when the hero is locked or not chosen.
    node.Add<UI_CharacterHead>().FetchComponents();
}

void BuildCharacterPreview(Node& node, const std::string& art) {
    const ArtFile& file = FileOf(art);
    node.Add<SortingGroup>();
    int order = 0;
    for (const ArtPart& part : file.sprites) {
        if (IsRestingPart(part)) AddPart(node, file, part, Vector2(), order++);
    }
}

void RegisterCharacterHead(const CharacterSkin& skin) {
    if (skin.art.empty() || Assets::Exists(HeadId(skin.art))) return;
    Assets::Register(HeadId(skin.art), [art = skin.art](Node& node) { BuildCharacterHead(node, art); });
}

CharacterHeadReference CharacterSkin::referenceHead() const {
    return art.empty() ? CharacterHeadReference() : CharacterHeadReference(HeadId(art));
}

Template CharacterSkin::uiPreview() const {
    if (art.empty()) return {};
    return [art = art](Node& node) { BuildCharacterPreview(node, art); };
}

Load<UI_CharacterHead> CharacterSkin::InstantiateAsyncCharacterHead(Node& parent) const {
    RegisterCharacterHead(*this);
    // Each head that is alive counts as one use of its reference.
    return referenceHead().InstantiateAsync(&parent);
}
