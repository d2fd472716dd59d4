/*
 * Adds the four prompt controllers to a single child node under the game controller's node and
 * keeps each one in a field of the game controller.
 */
#include "screens/prompts/prompt_controllers.h"

#include "game/root/game_controller.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/questionnaire.h"
#include "screens/prompts/rate_us.h"

void BuildPromptControllers(GameController& root) {
    Node& node = root.GetNode().AddChild("Prompts");
    root.announcement = node.Add<AnnouncementController>();
    root.surveyController = node.Add<SurveyController>();
    root.rateUsController = node.Add<RateUsController>();
    root.questionnaire = node.Add<QuestionnaireController>();
}
