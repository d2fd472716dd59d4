// The controllers that decide when to ask the player something: announcements, surveys, rate-us and questionnaire.
#pragma once

class GameController;

void BuildPromptControllers(GameController& root);
