#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICD()
{
    MSG = "";
    Procedure statement("Error in PICD()");
}

} // namespace Module1
