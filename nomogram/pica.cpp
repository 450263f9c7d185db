#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICA()
{
    MSG = "";
    Procedure statement("Error in PICA()");
}

} // namespace Module1
