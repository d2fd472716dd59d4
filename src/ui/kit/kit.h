// The widget kit, from which every screen is built. Each function adds a named child to a parent, at a place, and
// answers what a screen's behaviour needs to hold on to. Lengths are canvas units.
//
//     void BuildPrompt(Node& node) {
//         auto& prompt = node.Add<Prompt>();
//         const auto page = Kit::Page(node);
//         const auto dialog = Kit::Dialog(page.content, {.title = "One More"});
//         prompt.animator = page.animator;
//         prompt.closeButton = dialog.close;
//         prompt.question = Kit::Paragraph(dialog.content, "Question", Kit::Sized(800, 0), "Try again?");
//         Node& answers = Kit::Row(dialog.content, "Answers", Kit::Sized(0, Theme::button.y));
//         prompt.no = Kit::TextButton(answers, "No", Kit::Sized(Theme::button), {"LATER", Tone::Blue});
//         prompt.yes = Kit::TextButton(answers, "Yes", Kit::Sized(Theme::button), {"<sprite=1> 20"});
//     }
//
// `playtest gallery` shows every widget; tools/playtest/gallery/kit.cpp is the code behind those pictures.
#pragma once

#include "ui/kit/basics.h"
#include "ui/kit/controls.h"
#include "ui/kit/flourishes.h"
#include "ui/kit/meters.h"
#include "ui/kit/pages.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/ui_motion.h"
