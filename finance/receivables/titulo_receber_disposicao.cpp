// The receivable detail's "Documento" page as a clerk reads it: each code with its search and its
// description on a row after its caption (the local company, where the form opens, and the
// company; the species and the number; the customer and its CNPJ; cedente and emitter; agent and
// collection species; bank and account; currency), then the values, the dates, the ledger
// account, the exchange closing and the outbound note, the correspondent bank's panel and the
// remark; below them who created and who approved the receivable. The boxes are built where their
// rules are; this places and names them.
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/forms/disposicao_campos.h"

namespace korva::finance {

void TF_Titulo_Receber_Novo_Detalhe::construirDisposicao() {
  const auto texto = [this](const char* nome) { return Find<TDBText>(nome); };
  TWinControl& pagina = *PanelDocumento;
  LinhaDeCampos(*this, pagina, "pnlLinhaEmpresa",
                {{"Local", {DBEditEmpresaLocal, B_PesquisaLocal, texto("DBTextRazaoSocialEmpresaOrigem")}},
                 {"Empresa", {DBEditEmpresa, B_PesquisaEmpresa, texto("DBTextRazaoSocialEmpresa")}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaEspecie",
                {{"Espécie", {DBEditEspecie, B_PesquisaEspecie, texto("DBTextDescricaoEspecie")}},
                 {"Número", {DBEditNumero}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaCliente",
                {{"Cliente", {DBEditCliente, B_PesquisaCliente, texto("DBTextRazaoSocialCliente")}},
                 {"CNPJ", {LabelCnpj}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaCedente",
                {{"Cedente", {DBEditCedente, B_PesquisaCedente, texto("DBTextRazaoSocialCedente")}},
                 {"Emitente", {DBEditEmitente, B_PesquisaEmitente, texto("DBTextEmitente")}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaAgente",
                {{"Agente", {DBEditRepresentante, B_PesquisaRepresentante, texto("DBTextRazaoSocialRepresentante")}},
                 {"Espécie Cobrança",
                  {DBEditEspecieCobranca, B_PesquisaEspecieCobranca, texto("DBTextDescricaoEspecieCobranca")}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaBanco",
                {{"Banco", {DBEditBanco, B_PesquisaBanco, texto("DBTextNomeBanco")}},
                 {"", {LabelNumeroConta, DBEditNumeroConta, B_PesquisaContaCorrente, DBTextNomeContaCorrente}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaMoeda",
                {{"Moeda", {DBEditIndice, B_PesquisaIndice, texto("DBTextDescricaoIndice")}},
                 {"", {LabelCotacaoDia, DBTextCotacaoDia}}});
  // Each amount with the national currency's sign, shown for a receivable in another currency.
  LinhaDeCampos(*this, pagina, "pnlLinhaValores",
                {{"Valor", {DBEditValor, texto("DBTextCifraValor")}},
                 {"Multa", {DBEditMulta, texto("DBTextCifraMulta")}},
                 {"Mora Diária", {DBEditMoraDiaria, texto("DBTextCifraMora")}},
                 {"Despesas", {DBEditDespesas, texto("DBTextCifraDespesas")}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaDesconto",
                {{"Desconto", {DBEditDesconto, texto("DBTextCifraDesconto")}}, {"%  até", {DBEditDataDesconto}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaDatas",
                {{"", {LabelEmissao, DBEditEmissao}},
                 {"Vencimento Original", {DBEditVencimentoOriginal}},
                 {"Vencimento", {DBEditVencimento}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaContabil",
                {{"", {LabelEmpenho, DBEditEmpenho, B_PesquisaEmpenho, DBTextEmpenho}},
                 {"", {LabelObjetoCusto, DBEditObjetoCusto, B_PesquisaObjetoCusto}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaCambio",
                {{"Fechamento Câmbio", {DBEditDataFechamentoCambio}},
                 {"Valor Câmbio", {DBEditValorFechamentoCambio}},
                 {"Nº Título Banco", {DBEditNumeroTituloBanco}}});
  LinhaDeCampos(*this, pagina, "pnlLinhaNota",
                {{"Nota Saída", {DBEditNotaSaida}},
                 {"Espécie", {DBEditEspecieNota}},
                 {"Série", {DBEditSerieNota}},
                 {"", {LabelDocumentoOrigem, DBTextDocumentoOrigem}}});
  DispoeCampos(*this, *PanelBancoCorrespondente,
               {{"Banco Correspondente", {DBEditBancoCorrespondente, texto("DBTextNomeBancoCorrespondente")}},
                {"Conta Correspondente", {DBEditContaCorrespondente, texto("DBTextNomeContaCorrespondente")}},
                {"Nº Título Banco Correspondente", {DBEditNossoNumeroCorrespondente}}});
  PanelBancoCorrespondente->SetParent(nullptr);
  PanelBancoCorrespondente->SetParent(&pagina);
  LinhaDeCampos(*this, pagina, "pnlLinhaObservacao", {{"Observação", {DBMemoObservacao}}});
  // Who created and who approved the receivable, each with the day it did.
  DispoeCampos(*this, *GroupUsuarios,
               {{"", {LabelCriacao, DBTextUsuarioCriacao}},
                {"Data", {DBTextDataCriacao}},
                {"", {LabelAprovacao, DBTextUsuarioAprova}},
                {"Data", {DBTextDataAprova}}});
}

}  // namespace korva::finance
