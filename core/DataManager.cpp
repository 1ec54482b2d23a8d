/*
 * Keeps typed records queued in memory and writes them on request as type, length and payload.
 * Writing never empties the queue; only FlushData does. A second WriteData therefore writes the
 * same records again, plus any queued since.
 */
#include "core/DataManager.h"

#include <cstdint>

#include "core/TextToInt.h"

DataManager::DataManager() : _queue(std::make_shared<ObjectList>()) {}

int DataManager::QueueData(int type, const std::string& value) {
  auto data = std::make_shared<Data>();
  data->_type = type;
  data->_value = value;
  // Only text records carry a length; for bytes and integers the payload size follows from the
  // type.
  data->_length = type == 2 ? static_cast<int>(value.size()) : 0;
  _queue->AddLast(data);
  return 0;
}

int DataManager::FlushData() {
  _queue->Clear();
  return 0;
}

int DataManager::GetData() { return 0; }

int DataManager::SetFile(const std::string& filename) {
  _filename = filename;
  return 0;
}

int DataManager::WriteData(const std::string& filename) {
  _filename = filename;
  // A file that cannot be created or opened is not written; nothing else changes.
  if (!platform::CreateEmptyFile(_filename)) return 0;
  _file = platform::OpenStream(_filename, platform::StreamMode::kReadWrite);
  if (!_file) return 0;
  _queue->ForEach<Data>([this](const std::shared_ptr<Data>& data) {
    _file->WriteInt(data->_type);
    _file->WriteInt(data->_length);
    switch (data->_type) {
      case 0:
        // Byte records keep only the low 8 bits: 300 is written as 44.
        _file->WriteByte(TextToInt(data->_value) & 0xFF);
        break;
      case 1:
        _file->WriteInt(TextToInt(data->_value));
        break;
      case 2:
        _file->WriteString(data->_value);
        break;
      // A record of an unknown type still has its type and length written, but no payload.
      default:
        break;
    }
  });
  _file->Close();
  return 0;
}
