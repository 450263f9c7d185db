#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICE()
{
    MSG = "";
    Procedure statement("Error in PICE()");
}

} // namespace Module1
