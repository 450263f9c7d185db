#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICC()
{
    MSG = "";
    Procedure statement("Error in PICC()");
}

} // namespace Module1
