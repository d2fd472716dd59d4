// Every section of the art settings, each with the header that defines it. A section missing here fails to link, and
// one whose record is never defined fails to compile.
#include "game/settings/art_settings.h"

#include "battle/grid/grid_settings.h"
#include "battle/merging/merge_settings.h"
#include "battle/units/pawn_settings.h"
#include "battle/view/camera_controller.h"
#include "battle/view/damage_pop_up.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/battle_pass/battle_pass_settings.h"
#include "economy/offers/offer_art.h"
#include "economy/shop/shop_widgets.h"
#include "game/settings/art/bottom_ui_settings.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art/lootbox_art.h"
#include "game/settings/art/particle_settings.h"
#include "game/settings/art/themes.h"
#include "game/settings/art/world_settings.h"
#include "screens/arena/event_art_settings.h"
#include "screens/cards/card_ui.h"
#include "screens/collection/character_stats.h"
#include "screens/deals/daily_deal_art.h"
#include "ui/hud/top_ui_settings.h"
#include "ui/pick/character_selection_settings.h"
#include "ui/quests/quest_art.h"
#include "ui/widgets/snapping_scroll_settings.h"

// This body is visible in this source file alone. Other files see just the declaration, so their
// use of a section's constructor has to be resolved by one of the instantiations below. The
// definition must stay above them, because an explicit instantiation covers only the members
// already defined at that point.
template <class T>
RequiredSection<T>::RequiredSection() {
    // Names Authored without calling it, so nothing is loaded here. Compiling the line needs T to
    // be complete and to declare Authored; the cast to void marks the unused value as intended.
    static_cast<void>(&T::Authored);
}

// Each line emits the constructor for one section type. A new RequiredSection field in ArtSettings
// needs its type here and the defining header among the includes.
template class RequiredSection<GameAdArtSettings>;
template class RequiredSection<ArtSettings::BattlePassArtSettings>;
template class RequiredSection<ArtSettings::BottomUISettings>;
template class RequiredSection<ArtSettings::CameraGridAdjustment>;
template class RequiredSection<ArtSettings::CardUISettings>;
template class RequiredSection<ArtSettings::CharacterSelectionSettings>;
template class RequiredSection<ArtSettings::CharacterStatsSettings>;
template class RequiredSection<ArtSettings::DailyDealSettings>;
template class RequiredSection<DamagePopUpSettings>;
template class RequiredSection<EventArtSettings>;
template class RequiredSection<ArtSettings::GridSettings>;
template class RequiredSection<ArtSettings::IconSettings>;
template class RequiredSection<IconSets>;
template class RequiredSection<ArtSettings::LootboxSettings>;
template class RequiredSection<ArtSettings::MergeSettings>;
template class RequiredSection<ArtSettings::OfferSettings>;
template class RequiredSection<ArtSettings::ParticleSettings>;
template class RequiredSection<ArtSettings::PawnSettings>;
template class RequiredSection<ArtSettings::QuestVisuals>;
template class RequiredSection<ArtSettings::ShakeSettings>;
template class RequiredSection<ShopArtSettings>;
// One line serves both snappingScroll and teamCardScroll, as instantiation goes by type and not by
// field; a second one for the same type would be an error.
template class RequiredSection<ArtSettings::SnappingScrollSettings>;
template class RequiredSection<ArtSettings::Themes>;
template class RequiredSection<ArtSettings::TopUISettings>;
// WorldSettings has no line of its own because it is an element of this list, not a section.
template class RequiredSection<ArtSettings::WorldList>;
