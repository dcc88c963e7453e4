#pragma once
// What the pages that list their kinds from the bank's views (Banrisul, Safra, Sofisa, Sicoob)
// share: the groups of columns their clearing routines empty, the start of their layout and
// clearing routines, the exercise caption and the payment-code lookup.
#include <vector>

#include "finance/modality/pagina_banco.h"

namespace korva::finance {

// The boleto's barcode, typed-line blocks and dates.
extern const std::vector<const char*> kColunasCodigoBarra;
// The FGTS identification and the Conectividade Social seal.
extern const std::vector<const char*> kColunasFgts;
// The tribute, the taxpayer, the period, the other entities' value and the payment code.
extern const std::vector<const char*> kColunasTributo;
// The transfer's chamber, service complement, TED purpose and payment indication.
extern const std::vector<const char*> kColunasTransferencia;
// The payment code with its id and description.
extern const std::vector<const char*> kColunasCodigoPagamento;

void LimpaColunas(data::DataSet& linha, const std::vector<const char*>& colunas);

// The layout's start: the sub-page control and its tabs hidden, the favoured panel shown.
void EscondeSubPaginas(TPaginaBanco& p, const char* favorecido);
// The sub-page shown alone and active, with its page control.
void MostraSubPagina(TPaginaBanco& p, const char* aba);
// The tribute's period caption and length: "Exercício (DDMMAAAA)" and 8, or "(MMAAAA)" and 6.
void RotuloExercicio(TPaginaBanco& p, const char* rotulo, const char* edit, bool comDia);
// The clearing's start on a new row: a natural person, the CNPJ taxpayer type, no bank 0.
void PadroesNovaLinha(data::DataSet& linha);
// The boleto sub-page emptied: the barcode edit, the bank and type labels (when asked), the grid.
void LimpaBoletoDaPagina(TPaginaBanco& p, bool rotulos);
// The "Código Pagamento" edit and its search: F3 acts while the button is enabled and visible.
void LigaCodigoPagamento(TPaginaBanco& p, const char* edit, const char* botao);
// The clearing of a new boleto row (kinds 30, 31 and Banrisul's 20): the transfer, FGTS, tribute
// and bills columns emptied, the service type '3', the kind remembered.
void LimpaParaBoleto(TPaginaBanco& p, const std::string& codigo);
// The clearing of a new tribute row: the transfer and barcode columns, the boleto sub-page, and but
// for the DARF Normal (16) the reference and the payment code; the service type '3'.
void LimpaParaTributo(TPaginaBanco& p, const std::string& codigo);
// The tribute sub-page's layout: the sub-page, the reference and payment-code controls only for the
// DARF Normal, no favoured document, and the period's caption and length.
void MostraTributo(TPaginaBanco& p, const char* aba, std::initializer_list<const char*> referencia,
                   const char* favorecido, const char* rotulo, const char* edit, bool comDia);
// The sub-page's entry mode by its layout choice.
void ModoEntradaPelaEscolha(TPaginaBanco& p);
// The Banrisul clearing chamber's click (Safra's chamber runs it too): the PIX panel follows the
// chamber "PIX", a kind other than the PIX transfer loses its key and cannot choose that chamber.
void CamaraCompensacaoBanrisulClick(TF_Titulo_Pagar_Detalhe_Modalidade& form);

}  // namespace korva::finance
