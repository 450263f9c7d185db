#include "toolkit/runtimeerror.h"

namespace toolkit
{

void raise(ErrorNumber number)
{
    throw RuntimeError{static_cast<int>(number)};
}

ErrObject &Err()
{
    static ErrObject err;
    return err;
}

} // namespace toolkit
