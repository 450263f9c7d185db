#include "nomogram/module1.h"
#include "shell/procedure.h"
#include "shell/tovrin.h"

namespace Module1
{

void PICF()
{
    MSG = "";
    Procedure statement("Error in PICF()");
}

} // namespace Module1
