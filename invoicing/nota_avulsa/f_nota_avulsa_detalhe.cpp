// The manual-invoice header form: construction and the services the list asks of it.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "invoicing/nota_avulsa/nota_avulsa_item_sql.h"

namespace korva::invoicing {

TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

namespace {

constexpr const char* kSqlParametros = R"(/*PRG #4486*/
SELECT IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE, ESPECIE, CONTROLA_NUMERACAO_NOTA,
       SERIE_NFE_SAI_PRODUTOR_RURAL, ESPECIE_NFE_SAI_PRODUTOR_RURAL, NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE
  FROM korva_ven.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

constexpr const char* kSqlUF = R"(/*PRG #4486*/
SELECT UF UF_CLIENTE_FORNECEDOR FROM korva_mat.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)";

constexpr const char* kSqlTributacao = R"(/*PRG #4486*/
SELECT TRIBUTACAO_SAIDA.*
  FROM korva_fis.TRIBUTACAO_SAIDA TRIBUTACAO_SAIDA
 WHERE TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY TRIBUTACAO_SAIDA.SEQUENCIAL_TRIBUTACAO_SAIDA)";

constexpr const char* kSqlGeraTributacao = R"(/*PRG #4486*/
BEGIN
  KORVA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(:SEQUENCIAL_NOTA_SAIDA);
END;)";

}  // namespace

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TComponent* owner, TF_Nota_Avulsa& lista)
    : TF_DetailGrid2(owner), lista_(lista) {
  SetName("F_Nota_Avulsa_Detalhe");
  Caption = "Detalhes da Nota Fiscal de Saída Manual";

  b_conferir_nota = AddToolbarButton(*this, ToolBar1, "b_conferir_nota", "Fec&har", "Efetua o Fechamento da Nota Fiscal");
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "Cance&la", "Efetua o Cancelamento da Nota Fiscal");
  N2 = AddMenuItem(*this, "N2", PopupMenu1, "-");
  Fechar1 = AddMenuItem(*this, "Fechar1", PopupMenu1, "Fecha&r", "Ctrl+R");
  Fechar1->OnClick = [this](TObject*) {
    if (b_conferir_nota->Enabled) ClickHandler(b_conferir_nota);
  };

  construirIdentificacao();
  construirPaginas();
  construirMenusPaginas();

  Q_Item_Servico.Name = "Q_Item_Servico";
  Q_Item_Servico.SQL.SetText(kSqlItemServico);
  Upd_Item_Servico.Name = "Upd_Item_Servico";
  ConfiguraGravacaoItens(Upd_Item_Servico);
  Q_Item_Servico.SetUpdateObject(&Upd_Item_Servico);
  Q_Item_Servico.SetCachedUpdates(true);
  DS_Item_Servico.SetDataSet(&Q_Item_Servico);
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_UF.Name = "Q_UF";
  Q_UF.SQL.SetText(kSqlUF);

  Q_Tributacao.Name = "Q_Tributacao";
  Q_Tributacao.SQL.SetText(kSqlTributacao);
  Q_Gera_Tributacao.Name = "Q_Gera_Tributacao";
  Q_Gera_Tributacao.SQL.SetText(kSqlGeraTributacao);

  item_ = CreateOwned<TF_Nota_Avulsa_Detalhe_Item>(*this, *this, lista_);
  F_Nota_Avulsa_Detalhe_Item = item_;
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() {
  if (F_Nota_Avulsa_Detalhe == this) F_Nota_Avulsa_Detalhe = nullptr;
}

namespace {

TDBEdit* Campo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
               const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  return edit;
}

TDBMemo* Memo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
              const std::string& field) {
  TDBMemo* memo = form.Add<TDBMemo>(name, parent);
  memo->SetDataSource(&fonte);
  memo->SetDataField(field);
  return memo;
}

TTabSheet* Pagina(TForm& form, TPageControl* paginas, const std::string& name, const std::string& caption) {
  TTabSheet* pagina = form.Add<TTabSheet>(name, paginas);
  pagina->Caption = caption;
  return pagina;
}

}  // namespace

void TF_Nota_Avulsa_Detalhe::construirIdentificacao() {
  data::DataSource& nota = lista_.DS_Nota_Saida;
  Panel1 = Add<TPanel>("Panel1");
  DBEditCliente = Campo(*this, Panel1, "DBEditCliente", nota, "CODIGO_CLIENTE");
  DBEdit2 = Campo(*this, Panel1, "DBEdit2", nota, "NOTA_SAIDA");
  DBEditEspecie = Campo(*this, Panel1, "DBEditEspecie", nota, "ESPECIE");
  DBEditSerie = Campo(*this, Panel1, "DBEditSerie", nota, "SERIE");
  DBEdit17 = Campo(*this, Panel1, "DBEdit17", nota, "SEQUENCIAL_CATEGORIA_PEDIDO");
  DBEditEspecie->OnExit = [this](TObject*) { SugereNumeroNota(); };
  DBEditSerie->OnExit = [this](TObject*) { SugereNumeroNota(); };
  DBEditChaveAcesso = Campo(*this, Panel1, "DBEditChaveAcesso", nota, "CHAVE_ACESSO_NFE");
  LabelA = Add<TLabel>("LabelA", Panel1);
  LabelA->Caption = "a";
  DBEditNumeroComplemento = Campo(*this, Panel1, "DBEditNumeroComplemento", nota, "NUMERO_COMPLEMENTO");
  DBCheckNotaManual = Add<TDBCheckBox>("DBCheckNotaManual", Panel1);
  DBCheckNotaManual->Caption = "Nota Impressa Manualmente";
  DBCheckNotaManual->SetDataSource(&nota);
  DBCheckNotaManual->SetDataField("NOTA_MANUAL");
  DBCheckNotaManual->SetValueChecked("1");
  DBCheckNotaManual->SetValueUnchecked("0");
}

void TF_Nota_Avulsa_Detalhe::construirPaginas() {
  data::DataSource& nota = lista_.DS_Nota_Saida;
  PageControl1 = Add<TPageControl>("PageControl1");
  TabSheet1 = Pagina(*this, PageControl1, "TabSheet1", "Corpo da Nota");
  TabSheetTrans = Pagina(*this, PageControl1, "TabSheetTrans", "Transportador/Volumes");
  TabSheet2 = Pagina(*this, PageControl1, "TabSheet2", "Itens");
  TabTitulos = Pagina(*this, PageControl1, "TabTitulos", "Títulos");
  TabSheet4 = Pagina(*this, PageControl1, "TabSheet4", "Tributação");
  TabSheet5 = Pagina(*this, PageControl1, "TabSheet5", "Divergências");
  TabDocumentosReferenciados = Pagina(*this, PageControl1, "TabDocumentosReferenciados", "Documentos Referenciados");
  tbsContainer = Pagina(*this, PageControl1, "tbsContainer", "Container");
  PageControl1->SetActivePage(TabSheet1);

  DBMemo1 = Memo(*this, TabSheet1, "DBMemo1", nota, "OBSERVACOES_CORPO");
  DBMemo2 = Memo(*this, TabSheet1, "DBMemo2", nota, "OBSERVACOES_ADICIONAIS");
  DBEditTotalProdutos = Campo(*this, TabSheet1, "DBEditTotalProdutos", nota, "TOTAL_PRODUTOS");
  DBEditValorTotal = Campo(*this, TabSheet1, "DBEditValorTotal", nota, "VALOR_TOTAL");
  LabelSeloFiscal = Add<TLabel>("LabelSeloFiscal", TabSheet1);
  LabelSeloFiscal->Caption = "Selo Fiscal";
  DBEditSeloFiscal = Campo(*this, TabSheet1, "DBEditSeloFiscal", nota, "SELO_FISCAL");
  DBEditDespesasAcessorias = Campo(*this, TabSheet1, "DBEditDespesasAcessorias", nota, "DESPESAS_ACESSORIAS");
  LabelDesconto = Add<TLabel>("LabelDesconto", TabSheet1);
  LabelDesconto->Caption = "Descontos";
  DBEditDesconto = Campo(*this, TabSheet1, "DBEditDesconto", nota, "DESCONTO_VALOR");

  DBEditTransportadora = Campo(*this, TabSheetTrans, "DBEditTransportadora", nota, "SEQUENCIAL_TRANSPORTADORA");
  B_PesquisaTransportadora = Add<TSpeedButton>("B_PesquisaTransportadora", TabSheetTrans);
  DBEditEspecieVolumes = Campo(*this, TabSheetTrans, "DBEditEspecieVolumes", nota, "ESPECIE_VOLUMES");
  DBEditQuantidadeVolumes = Campo(*this, TabSheetTrans, "DBEditQuantidadeVolumes", nota, "QUANTIDADE_VOLUMES");
  DBEditPesoLiquido = Campo(*this, TabSheetTrans, "DBEditPesoLiquido", nota, "PESO_LIQUIDO");
  DBEditPesoBruto = Campo(*this, TabSheetTrans, "DBEditPesoBruto", nota, "PESO_BRUTO");
  DBEditPlaca = Campo(*this, TabSheetTrans, "DBEditPlaca", nota, "PLACA_VEICULO");
  DBEditUFPlaca = Campo(*this, TabSheetTrans, "DBEditUFPlaca", nota, "UF_PLACA");
  pnlEmbarque = Add<TPanel>("pnlEmbarque", TabSheetTrans);
  Campo(*this, pnlEmbarque, "DBEditPorto", nota, "SEQUENCIAL_PORTO");
}

void TF_Nota_Avulsa_Detalhe::construirMenusPaginas() {
  PopupMenu3 = Add<TPopupMenu>("PopupMenu3");
  Adiciona2 = AddMenuItem(*this, "Adiciona2", PopupMenu3, "&Adiciona", "Ins");
  Modifica2 = AddMenuItem(*this, "Modifica2", PopupMenu3, "&Modifica", "Alt+Enter");
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupMenu3, "&Exclui", "Ctrl+Del");
  PopupMenu4 = Add<TPopupMenu>("PopupMenu4");
  Adiciona3 = AddMenuItem(*this, "Adiciona3", PopupMenu4, "&Adiciona", "Ins");
  Modifica3 = AddMenuItem(*this, "Modifica3", PopupMenu4, "&Modifica", "Alt+Enter");
  Exclui3 = AddMenuItem(*this, "Exclui3", PopupMenu4, "&Exclui", "Ctrl+Del");
  Reprocessar1 = AddMenuItem(*this, "Reprocessar1", PopupMenu4, "&Reprocessar");
  PopupMenu5 = Add<TPopupMenu>("PopupMenu5");
  Adiciona4 = AddMenuItem(*this, "Adiciona4", PopupMenu5, "&Adiciona", "Ins");
  Exclui4 = AddMenuItem(*this, "Exclui4", PopupMenu5, "&Exclui", "Ctrl+Del");
}

bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() {
  data::Query& nota = lista_.Q_Nota_Saida;
  if (!nota.Active() || nota.IsEmpty()) return false;
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  if (categoria.IsNullOrEmpty()) return false;
  const Variant fora = BuscaValor("korva_ven.categoria_pedido", "NFE_TRANSMITIDA_FORA_SISTEMA",
                                  "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria);
  return !fora.IsNullOrEmpty() && fora.AsInteger() == 1;
}

void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora() {
  for (TDBEdit* edit : {DBEditTransportadora, DBEditEspecieVolumes, DBEditQuantidadeVolumes, DBEditPesoLiquido,
                        DBEditPesoBruto, DBEditPlaca, DBEditUFPlaca})
    edit->ReadOnly = false;
  B_PesquisaTransportadora->Enabled = true;
}

}  // namespace korva::invoicing
