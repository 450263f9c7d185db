#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICH()
{
    MSG = "";
    Procedure statement("Error in PICH()");
}

} // namespace Module1
