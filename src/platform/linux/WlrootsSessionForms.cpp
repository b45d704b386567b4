#include "platform/linux/SessionForms.h"

SessionForms wlrootsSessionForms(const SessionFormsNeeds& needs)
{
    return genericSessionForms(needs);
}
