// Runs the application's frames in real time.
#pragma once

class Application;
class DesktopWindow;

// Returns once the application has quit.
void RunMainLoop(Application& app, DesktopWindow& window);
