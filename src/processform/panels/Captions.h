#pragma once

#include <QString>

class QAbstractButton;

namespace kv {

/// "&1 name" for a menu; the tenth is "1&0 name", and later ones have no access key.
QString NumberedCaption(int number, const QString& name);

/// Captions a radio button or check box on a card of that width, over several lines if need be.
void SetWrappedCaption(QAbstractButton* button, const QString& caption, int cardWidth);

} // namespace kv
