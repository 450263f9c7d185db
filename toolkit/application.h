#pragma once

// The toolkit's start and event loop. Creating it opens the display; where
// none can be opened the program says so in one line and ends with status 1.

#include <memory>
#include <string>

class QApplication;

namespace toolkit
{

class Application
{
public:
    Application(const char *programPath, const std::string &title);
    ~Application();

    // Serves the window's events until it is closed; the program's status.
    int run();

private:
    std::unique_ptr<QApplication> m_app;
};

} // namespace toolkit
