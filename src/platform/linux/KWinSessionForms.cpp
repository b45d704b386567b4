#include "platform/linux/SessionForms.h"

SessionForms kwinSessionForms(const SessionFormsNeeds& needs)
{
    return genericSessionForms(needs);
}
