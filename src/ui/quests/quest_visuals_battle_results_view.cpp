/*
 * Builds the results card from the height of its place, with the reward at the left, the text over
 * the bar, and the tick at the right, hidden until the bar is full.
 */
#include "ui/kit/kit.h"
#include "ui/quests/quest_visuals_battle_results.h"

UI_QuestVisualsBattleResults& AddBattleResultsQuest(Node& parent, std::string name, const Place& place) {
    Node& plate = Kit::Inset(parent, std::move(name), place, Surface::Paper);
    auto& card = plate.Add<UI_QuestVisualsBattleResults>();
    const float height = place.sizeDelta.y;

    Node& reward = AddRect(plate, "Reward", Place::Left(height, Margins::All(Theme::smallGap)));
    Kit::Shape(reward, "Disc", Place::Fill(), Shapes::circle, Theme::sand);
    card.rewardIcon = Kit::Icon(reward, "Icon", Place::Fill(14), Icons::pass);
    card.completedParticle = Kit::Particles(reward, Flourishes::SparkBurst());

    // Text and bar share the height without touching: at a height of 100 the text stops 55 above
    // the bottom, while the bar starts at 12 and is 40 tall, ending at 52.
    const Margins text{height + Theme::gap, Theme::smallGap, 120, 0.55f * height};
    card.questText = Kit::Label(plate, "Text", Place::Fill(text), "", Theme::inkLabel, TextAlign::Left);
    const auto bar = Kit::Bar(plate, "Progress",
                              Place::Bottom(0.4f * height, {height + Theme::gap, 0, 120, 0.12f * height}), Tone::Green);
    card.fillbar = bar.AddFillbar<IntFillbar>();
    card.fillbar->animate = true;
    card.fillbar->animDuration = 0.6f;
    card.completedTick =
        Kit::Icon(plate, "Done", Place::Around(Anchor::right, {-Theme::margin, 0}, {70, 70}), Icons::tick).GetNode();
    card.completedTick->SetActive(false);
    return card;
}
