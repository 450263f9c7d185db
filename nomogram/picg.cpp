#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICG()
{
    MSG = "";
    Procedure statement("Error in PICG()");
}

} // namespace Module1
