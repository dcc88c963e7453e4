#pragma once
// Blocks shared by the outbound-invoice forms that print a note under the number it already has
// (or draw it themselves), one job per note, carrying long notes over to further sheets: the
// sheet line and sheet count, the freight box, the ICMS summary, the tax schedule (pauta), the
// export contract, the order's remark and the exchange rate of its containers.
#include <array>
#include <optional>
#include <string>

#include "layouts/engine/placement.h"

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

inline const std::string kAutorizacaoCat32 = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// "Folha 01 / 02".
std::string Folha(double folha, double folhas);

// A column of a row; 0 when the row lacks it or it is Null.
double NumeroCampo(const data::DataSet& row, const char* name);

// The sheets a note of `linhas` item rows takes when the first sheet holds `porFolha` rows and
// each continued sheet one less (its first line carries the total over).
int FolhasDaNota(int linhas, int porFolha);

// Q_Parametros for the session's current company and Q_Frete for the note (the forms that print
// the note's own weights do not reopen Q_PesoNota).
void ReabreParametrosEFrete(TF_Nota_Faturada& form);

// The freight box: "0,00" when the company does not print freight and the note's freight is not
// the customer's (type 1); otherwise the note's FRETE with the money mask.
std::string FreteImpresso(TF_Nota_Faturada& form);

// The note's ICMS lines by nature of operation (Q_Resumo reopened for the note): the heading at
// `linha`/`colunaTitulo`, then one row a line below it at `colunas` (operation, base, remark, tax,
// rate). Returns the line of the last row (the heading's when there is none).
int ImprimeResumoIcms(print::TRDprint& printer, TF_Nota_Faturada& form, int linha, int colunaTitulo,
                      const std::array<int, 5>& colunas);

// The tax schedule: for each item whose price in the configured schedule table exceeds its unit
// price, while `line` is below `ultima`, the ICMS of the difference of the scheduled base (reduced
// as the product's ICMS group reduces it) on the next line: product code at 16, base at 28, tax
// at 35; the heading at `primeira`/2 above the first. `line` starts at `primeira` and is left on
// the last line printed. `comentario` is the layout's program comment.
void ImprimePautaFiscal(print::TRDprint& printer, TF_Nota_Faturada& form, const std::string& comentario,
                        int primeira, int ultima, int& line);

// korva_pcp.NUMERO_CONTRATO of the note (its export contract), as text.
std::string NumeroContrato(const std::string& comentario, const Variant& sequencialNotaSaida);
// The order's note remark (OBSERVACAO_NOTA) without carriage returns; nullopt when the order has
// no row.
std::optional<std::string> ObservacaoNotaPedido(const std::string& comentario, const Variant& sequencialPedido);
// "COTACAO <currency> R$" and the exchange rate of the first container of the order, through
// "###,###,##0.000"; nullopt when the order has no container priced in a currency.
std::optional<std::string> CotacaoPedido(const std::string& comentario, const Variant& sequencialPedido);

}  // namespace korva::layouts
