#pragma once
// The storage warehouse's physical-receipt return file of a load list: its fixed-width layout (per
// warehouse, in the database), the reading of its lines, and the import that hands every line and
// every product-and-order total to the server's checks (korva_ven.pkg_romaneio) and applies the
// file when no mandatory inconsistency was found; and the undoing of an import.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/variant.h"

namespace korva::invoicing {

struct CampoLayoutRetorno {
  std::string nome;
  int posicaoInicial = 1;  // 1-based, in characters
  int tamanho = 0;
};

// The fields of the return file's lines (Q_LayoutRetornoArmazenagem).
class LayoutRetornoArmazenagem {
 public:
  explicit LayoutRetornoArmazenagem(std::vector<CampoLayoutRetorno> campos);
  // The layout of the load list's warehouse; none when the warehouse has no return-file layout.
  static std::optional<LayoutRetornoArmazenagem> DoRomaneio(const Variant& romaneio);

  // The sum of the fields' lengths.
  int TamanhoLinha() const { return tamanhoLinha_; }
  // The field's text of the line trimmed of spaces; none when the layout has no such field.
  std::optional<std::string> Valor(std::string_view linha, std::string_view nome) const;

 private:
  std::vector<CampoLayoutRetorno> campos_;
  int tamanhoLinha_ = 0;
};

// One line of the file as the checks and the staging table take it. Numbers are read with '.' as
// the decimal separator whatever the user's settings.
struct LinhaRemessaArmazenagem {
  Variant sequencialPedido;  // the order as a number (Null when the layout has no order field)
  Variant pedidoTexto;       // ... and as the staging row keeps it
  Variant codigoProduto;     // the product code as its shortest decimal text ("000123" -> "123")
  double quantidade = 1;     // 1 when the layout has no quantity; 0 when not a number
  double peso = 0;
  Variant codigoBarras, unidade, carga, linhaEntrega;
};

// Reads a line; an order or product field that is not a number raises EConvertError.
LinhaRemessaArmazenagem LeLinhaRemessa(const LayoutRetornoArmazenagem& layout, std::string_view linha);

// What an import left on the load list.
struct ResultadoImportacaoRemessa {
  bool arquivoImportado = false;  // ARQUIVO_IMPORTADO was set afterwards
  bool obrigatorias = false;      // mandatory inconsistencies were recorded (the file was not applied)
  bool inconsistencias = false;   // any inconsistency was recorded
};

// Steps of the import after the file was chosen, in one transaction of the session (committed at
// the end, rolled back on any error, which passes on): the file stored in ARQUIVO_IMPORTADO, every
// line checked and staged, every product-and-order total checked, and the file applied
// (importacao_remessa) when no mandatory inconsistency was recorded.
ResultadoImportacaoRemessa ImportaRemessaArmazenagem(const Variant& romaneio, const LayoutRetornoArmazenagem& layout,
                                                     const std::string& arquivo);

// The server's undoing of the import (it commits).
void DesfazImportacaoRemessaArmazenagem(const Variant& romaneio);

}  // namespace korva::invoicing
