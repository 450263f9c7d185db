#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICB()
{
    MSG = "";
    Procedure statement("Error in PICB()");
}

} // namespace Module1
