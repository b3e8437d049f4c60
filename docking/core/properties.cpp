/*
 * Moves the control's design-time properties between its fields and a key/value PropertyBag, and
 * turns them into the pixel limits the layout uses. MemoryPropertyBag is a bag held in memory that
 * remembers the order in which keys were first written. read takes each key on its own: a missing
 * key leaves its field as it was, and an unparsable value also leaves its field and adds the key
 * to the returned list. write stores every key, so a bag written by write reads back whole.
 */
#include "docking/core/properties.h"

#include "docking/core/numeric.h"
#include "docking/core/placement.h"

namespace dockable {

// A missing key gives an invalid QVariant, which the readers below take as absent, not as bad.
QVariant MemoryPropertyBag::ReadProperty(const QString& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? QVariant() : it->second;
}

// Only a key's first write appends it to order_, so rewriting a key changes its value but not its
// place.
void MemoryPropertyBag::WriteProperty(const QString& key, const QVariant& value) {
    if (values_.find(key) == values_.end()) {
        order_.append(key);
    }
    values_[key] = value;
}

QStringList propertyBagKeys() {
    return {"SysMenuCaption", "LeftEdgeWidth", "RightEdgeWidth", "BottomEdgeHeight",
            "TopEdgeHeight",  "Persistant",    "HSplitterMin",   "VSplitterMin",
            "MDIActiveLook",  "TopSizerMin",   "BottomSizerMin", "LeftSizerMin",
            "RightSizerMin"};
}

namespace {
// A stored number: an integer, or a text that reads as one.
bool readLong(const PropertyBag& bag, const QString& key, int& field, QStringList& bad) {
    QVariant v = bag.ReadProperty(key);
    if (!v.isValid()) {
        return false;
    }
    bool ok = false;
    qlonglong n = 0;
    // Text is trimmed before parsing, so " 42 " gives 42; text such as "4x" fails and is named
    // bad.
    if (v.typeId() == QMetaType::QString) {
        n = v.toString().trimmed().toLongLong(&ok);
    } else if (v.canConvert<qlonglong>() && v.typeId() != QMetaType::Bool) {
        n = v.toLongLong(&ok);
    }
    // A number beyond 32 bits, such as 3000000000, is named bad and the field keeps its value.
    if (!ok || n < INT32_MIN || n > INT32_MAX) {
        bad.append(key);
        return false;
    }
    field = static_cast<int>(n);
    return true;
}

// Accepts a bool, the words True or False in any case, or integer text where any non-zero value is
// true ("2" gives true, "0" false); other text such as "yes" is named bad and leaves the field as
// it was.
bool readBool(const PropertyBag& bag, const QString& key, bool& field, QStringList& bad) {
    QVariant v = bag.ReadProperty(key);
    if (!v.isValid()) {
        return false;
    }
    if (v.typeId() == QMetaType::Bool) {
        field = v.toBool();
        return true;
    }
    QString text = v.toString().trimmed();
    if (text.compare("True", Qt::CaseInsensitive) == 0) {
        field = true;
        return true;
    }
    if (text.compare("False", Qt::CaseInsensitive) == 0) {
        field = false;
        return true;
    }
    bool ok = false;
    qlonglong n = text.toLongLong(&ok);
    if (!ok) {
        bad.append(key);
        return false;
    }
    field = n != 0;
    return true;
}
} // namespace

QStringList DockableProperties::read(const PropertyBag& bag) {
    QStringList bad;
    QVariant caption = bag.ReadProperty("SysMenuCaption");
    if (caption.isValid()) {
        // Any value convertible to a string is taken as the caption; only one that is not is named
        // bad.
        if (caption.canConvert<QString>()) {
            SysMenuCaption = caption.toString();
        } else {
            bad.append("SysMenuCaption");
        }
    }
    readLong(bag, "LeftEdgeWidth", LeftEdgeWidth, bad);
    readLong(bag, "RightEdgeWidth", RightEdgeWidth, bad);
    readLong(bag, "BottomEdgeHeight", BottomEdgeHeight, bad);
    readLong(bag, "TopEdgeHeight", TopEdgeHeight, bad);
    readBool(bag, "Persistant", Persistent, bad);
    readLong(bag, "HSplitterMin", HSplitterMinPx, bad);
    readLong(bag, "VSplitterMin", VSplitterMinPx, bad);
    readBool(bag, "MDIActiveLook", MDIActiveLook, bad);
    readLong(bag, "TopSizerMin", TopSizerMin, bad);
    readLong(bag, "BottomSizerMin", BottomSizerMin, bad);
    readLong(bag, "LeftSizerMin", LeftSizerMin, bad);
    readLong(bag, "RightSizerMin", RightSizerMin, bad);
    return bad;
}

void DockableProperties::write(PropertyBag& bag) const {
    bag.WriteProperty("SysMenuCaption", SysMenuCaption);
    bag.WriteProperty("LeftEdgeWidth", LeftEdgeWidth);
    bag.WriteProperty("RightEdgeWidth", RightEdgeWidth);
    bag.WriteProperty("BottomEdgeHeight", BottomEdgeHeight);
    bag.WriteProperty("TopEdgeHeight", TopEdgeHeight);
    // Persistent goes under the key spelt "Persistant", the same key read looks for, so the two
    // stay paired.
    bag.WriteProperty("Persistant", Persistent);
    bag.WriteProperty("HSplitterMin", HSplitterMinPx);
    bag.WriteProperty("VSplitterMin", VSplitterMinPx);
    bag.WriteProperty("MDIActiveLook", MDIActiveLook);
    bag.WriteProperty("TopSizerMin", TopSizerMin);
    bag.WriteProperty("BottomSizerMin", BottomSizerMin);
    bag.WriteProperty("LeftSizerMin", LeftSizerMin);
    bag.WriteProperty("RightSizerMin", RightSizerMin);
}

// Splitter minima are already pixels and are only bounded; sizer minima are twips, converted with
// the vertical ratio for the top and bottom edges and the horizontal one for left and right.
// Example: TopSizerMin 180 at 15 twips per pixel gives 12 pixels; a ratio of 0 or less passes the
// twips through as pixels.
Limits DockableProperties::limits(const Metrics& m) const {
    Limits l;
    // Minima no screen could show would overflow the layout's sums: kept within bounds.
    l.hSplitterMin = boundedSize(HSplitterMinPx);
    l.vSplitterMin = boundedSize(VSplitterMinPx);
    l.sizerMin[SideTop] = boundedSize(twipsToPixels(TopSizerMin, m.twipsPerPixelY));
    l.sizerMin[SideBottom] = boundedSize(twipsToPixels(BottomSizerMin, m.twipsPerPixelY));
    l.sizerMin[SideLeft] = boundedSize(twipsToPixels(LeftSizerMin, m.twipsPerPixelX));
    l.sizerMin[SideRight] = boundedSize(twipsToPixels(RightSizerMin, m.twipsPerPixelX));
    return l;
}

} // namespace dockable
