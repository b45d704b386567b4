#include "platform/linux/SessionForms.h"

SessionForms gnomeShellSessionForms(const SessionFormsNeeds& needs)
{
    return genericSessionForms(needs);
}
