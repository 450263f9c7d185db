#include "shell/main.h"
#include "shell/title.h"
#include "shell/tovrin.h"
#include "toolkit/application.h"
#include "toolkit/events.h"

int main(int, char **argv)
{
    toolkit::Application application(argv[0], Module1::ApplicationTitle);
    try {
        Module1::MAIN();
    } catch (const toolkit::RuntimeError &error) {
        // A failure of MAIN's own handler: nothing is left to report it.
        toolkit::endProgram(error);
    }
    const int status = application.run();
    Module1::Unload();
    return status;
}
