#include "app/engine/text/error_text.h"

namespace veltrano {

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

}  // namespace veltrano
