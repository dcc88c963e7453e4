#pragma once
// The pieces the forms of the one-job-per-note family share: the page they are set to, the
// computed head values and the product-row columns, whose positions differ from form to form.
#include <array>
#include <vector>

#include "layouts/outbound_invoice/nota_por_job.h"

namespace korva::layouts::blocos {

inline constexpr const char* kMoney = "###,###,##0.00";
inline const FontSet kExpandido{Fonte::expandido};
inline const FontSet kComp12{Fonte::comp12};

// Lines by columns at 8 lines per inch, 20 characters per inch, through the print manager.
PageSetup PaginaS20(int lines, int columns);

// The trimmed operation code as d.ddd (5101 prints 5.101).
std::string CodigoOperacao(const NoteContext& context);
// CGC_CLIENTE shaped by TIPO_PESSOA.
std::string DocumentoCliente(const NoteContext& context);
// "ISENTO" for a foreign customer, else INSCRICAO_ESTADUAL_CLIENTE.
std::string InscricaoCliente(const NoteContext& context);
// "Pedido No. - " + NUMERO_PEDIDO.
std::string Pedido(const NoteContext& context);
// "CADASTRO SUFRAMA Nº " + SUFRAMA.
std::string CadastroSuframa(const NoteContext& context);

// CGC_TRANSPORTADORA: "." and an empty document as they stand, else shaped by
// TIPO_PESSOA_TRANSP ('J' a company's, 'F' a person's, any other type unchanged).
std::string DocumentoTransportadora(const NoteContext& context);
// INSCRICAO_ESTADUAL_TRANSP, blank when it is "0".
std::string InscricaoTransportadora(const NoteContext& context);

// A product row at the columns of code, description, quantity, tax situation, unit, net weight,
// unit value and total.
std::vector<LineColumn> ColunasProduto(const std::array<int, 8>& columns);

}  // namespace korva::layouts::blocos
