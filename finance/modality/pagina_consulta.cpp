#include "finance/modality/pagina_consulta.h"

#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "platform/ui/types.h"

namespace korva::finance {

const std::vector<const char*> kColunasCodigoBarra = {
    "CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
    "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};
const std::vector<const char*> kColunasFgts = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};
const std::vector<const char*> kColunasTributo = {
    "CODIGO_RECEITA_TRIBUTO",       "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE",              "NOME_CONTRIBUINTE",         "EXERCICIO",
    "VALOR_OUTRAS_ENTIDADES",       "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
    "ID_PARAMETRO_PAGAMENTO_INSS"};
const std::vector<const char*> kColunasTransferencia = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                                        "INDICATIVO_FORMA_PAGAMENTO"};
const std::vector<const char*> kColunasCodigoPagamento = {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                                                          "DESCRICAO_PARAMETRO_PAG_INSS"};

void LimpaColunas(data::DataSet& linha, const std::vector<const char*>& colunas) {
  for (const char* coluna : colunas) LimpaColunas(linha, {coluna});
}

void EscondeSubPaginas(TPaginaBanco& p, const char* favorecido) {
  TPageControl* paginas = p.SubPaginas();
  paginas->Visible = false;
  for (int i = 0; i < paginas->PageCount(); ++i) paginas->Pages(i)->TabVisible = false;
  p.Controle<TControl>(favorecido)->Visible = true;
}

void MostraSubPagina(TPaginaBanco& p, const char* aba) {
  p.SubPaginas()->Visible = true;
  p.MostraSoSubPagina(p.Controle<TTabSheet>(aba));
}

void RotuloExercicio(TPaginaBanco& p, const char* rotulo, const char* edit, bool comDia) {
  p.Controle<TLabel>(rotulo)->Caption = comDia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)";
  p.Controle<TDBEdit>(edit)->MaxLength = comDia ? 8 : 6;
}

void PadroesNovaLinha(data::DataSet& linha) {
  EscreveColuna(linha, "TIPO_PESSOA_FAVORECIDO", Variant("F"));
  EscreveColuna(linha, "TIPO_CONTRIBUINTE", Variant(2));
  const data::Field& banco = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  if (!banco.IsNull() && NumeroOuZero(banco.Value()) == 0) LimpaColunas(linha, {"CODIGO_BANCO_FORNECEDOR"});
}

void LimpaBoletoDaPagina(TPaginaBanco& p, bool rotulos) {
  if (rotulos) {
    p.LblBancoBoleto()->Caption.clear();
    p.LblTipoCodBar()->Caption.clear();
  }
  p.EdtCodBar()->SetText("");
  p.Form().Boleto().Q_Grid.Close();
}

void LigaCodigoPagamento(TPaginaBanco& p, const char* edit, const char* botao) {
  auto* codigo = p.Controle<TDBEdit>(edit);
  auto* pesquisa = p.Controle<TSpeedButton>(botao);
  codigo->OnExit = [&p](TObject*) { CodigoPagamentoExit(p.Linha()); };
  pesquisa->OnClick = [codigo](TObject*) { PesquisaCodigoPagamento(codigo); };
  codigo->OnKeyDown = [pesquisa](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && pesquisa->Enabled && pesquisa->Visible) pesquisa->Click();
  };
}

void LimpaParaBoleto(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  LimpaColunas(linha, kColunasTransferencia);
  LimpaColunas(linha, kColunasFgts);
  LimpaColunas(linha, kColunasTributo);
  LimpaColunas(linha, kColunasCodigoBarra);
  EscreveColuna(linha, "FINALIDADE_DOC", Variant("3"));
  p.Form().V_ModalidadePagamento = codigo;
}

void LimpaParaTributo(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  LimpaColunas(linha, kColunasTransferencia);
  LimpaColunas(linha, kColunasCodigoBarra);
  LimpaColunas(linha, {"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
  LimpaBoletoDaPagina(p, true);
  if (codigo != "16") {
    LimpaColunas(linha, {"NUMERO_REFERENCIA_TRIBUTO"});
    LimpaColunas(linha, kColunasCodigoPagamento);
  }
  EscreveColuna(linha, "FINALIDADE_DOC", Variant("3"));
  p.Form().V_ModalidadePagamento = codigo;
}

void MostraTributo(TPaginaBanco& p, const char* aba, std::initializer_list<const char*> referencia,
                   const char* favorecido, const char* rotulo, const char* edit, bool comDia) {
  MostraSubPagina(p, aba);
  for (const char* nome : referencia) p.Controle<TControl>(nome)->Visible = p.Linha().FieldByName("MODALIDADE_PAGAMENTO").AsString() == "16";
  p.Controle<TControl>(favorecido)->Visible = false;
  RotuloExercicio(p, rotulo, edit, comDia);
}

void ModoEntradaPelaEscolha(TPaginaBanco& p) {
  const bool linhaDigitavel = p.Controle<TRadioGroup>(p.Dados().contas.rgTipoLayout)->ItemIndex() == 1;
  p.Contas()->ModoEntradaCodBarra(linhaDigitavel ? 'L' : 'B');
}

}  // namespace korva::finance
