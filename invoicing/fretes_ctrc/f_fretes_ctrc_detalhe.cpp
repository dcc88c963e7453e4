// The freight-bill editor: building the pages on the list's bill, showing a new or an existing
// bill (number, series, defaults, the labels of the codes, the locks), and the lookups of
// parties, rural properties, towns, carrier, plate state, driver, trip, ICMS situation and CFOP.
#include "invoicing/fretes_ctrc/f_fretes_ctrc_detalhe.h"

#include "frame/forms/disposicao_campos.h"
#include "frame/forms/rotulo_campo.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/fretes_ctrc/f_frete_ctrc_nota.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/fretes_ctrc_detalhe_queries.h"
#include "platform/ui/form_classes.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

namespace {

using namespace fretes_ctrc;

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : VarToStr(valor); }
bool Zero(const Variant& valor) { return valor.IsNullOrEmpty() || valor.AsDouble() == 0; }

// A box of the bill's field `field`; a number shown in `formato` when one is given.
TDBEdit* Campo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
               const std::string& field, const std::string& formato = "") {
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->DisplayFormat = formato;
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  return edit;
}

// Weights are shown with three decimals, money and rates with two.
constexpr const char* kPeso = ",0.000";
constexpr const char* kValor = ",0.00";

TDBEdit* Leitura(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
                 const std::string& field) {
  TDBEdit* edit = Campo(form, parent, name, fonte, field);
  edit->ReadOnly = true;
  edit->TabStop = false;
  edit->Color = clBtnFace;
  return edit;
}

TLabel* Rotulo(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption = "") {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

TGroupBox* Grupo(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TGroupBox* grupo = form.Add<TGroupBox>(name, parent);
  grupo->Caption = caption;
  return grupo;
}

TDBRadioGroup* Opcoes(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption,
                      data::DataSource& fonte, const std::string& field,
                      std::initializer_list<std::pair<const char*, const char*>> itens) {
  TDBRadioGroup* grupo = form.Add<TDBRadioGroup>(name, parent);
  grupo->Caption = caption;
  for (const auto& [texto, valor] : itens) {
    grupo->Items.Add(texto);
    grupo->Values.Add(valor);
  }
  grupo->SetDataSource(&fonte);
  grupo->SetDataField(field);
  return grupo;
}

// A code field's search button; F3 (key code 114) in the field runs it.
TSpeedButton* BotaoPesquisa(TForm& form, TWinControl* parent, const std::string& name, TCustomEdit* campo) {
  TSpeedButton* botao = form.Add<TSpeedButton>(name, parent);
  if (campo != nullptr)
    campo->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) botao->Click();
    };
  return botao;
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// The older search dialog on words of a text: the chosen row's column `resultado`.
Variant PesquisaPorPalavras(const std::string& sql, int resultado) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

Variant Pesquisa2(const std::string& sql, const WrappedSearchDialog::ValoresPesquisa& valores, int resultado,
                  int coluna) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal2->Open(sql, valores, resultado, coluna, 1, pgWordSearch);
}

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_Fretes_CTRC_Detalhe, TF_Fretes_CTRC,
                          [](TComponent&, TF_Fretes_CTRC& lista) { return new TF_Fretes_CTRC_Detalhe(&lista); });

TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner), lista_(dynamic_cast<TF_Fretes_CTRC&>(*owner)) {
  Caption = "Detalhes Fretes";
  KeyPreview = true;
  construirConsultas();
  PageControl1 = Add<TPageControl>("PageControl1");
  construirCTRC();
  construirDadosAdicionais();
  construirNotaTransportada();
  PageControl1->SetActivePageIndex(0);
  FirstTabField = DBEdit2;
  OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  F_Fretes_CTRC_Detalhe = this;
  editorNota_ = CreateOwned<TF_Frete_CTRC_Nota>(*this);
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
  if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
}

data::Query& TF_Fretes_CTRC_Detalhe::Frete() const { return lista_.Q_Fretes; }

void TF_Fretes_CTRC_Detalhe::construirConsultas() {
  const auto consulta = [](data::Query& q, const char* nome, const char* sql) {
    q.Name = nome;
    q.SQL.SetText(sql);
  };
  consulta(Q_NumeroCTRC, "Q_NumeroCTRC", kSqlNumeroCTRC);
  consulta(Q_Parametro_Categoria, "Q_Parametro_Categoria", kSqlParametroCategoria);
  consulta(Q_PrecoFrete, "Q_PrecoFrete", kSqlPrecoFrete);
  consulta(Q_NaturezaOperacaoFrete, "Q_NaturezaOperacaoFrete", kSqlNaturezaOperacaoFrete);
  consulta(Q_ProdutosTransportados, "Q_ProdutosTransportados", kSqlProdutosTransportados);
  consulta(Q_ResponsavelSeguro, "Q_ResponsavelSeguro", kSqlResponsavelSeguro);
  DS_ResponsavelSeguro.SetDataSet(&Q_ResponsavelSeguro);
  consulta(Q_UnidadeMedida, "Q_UnidadeMedida", kSqlUnidadeMedida);
  DS_UnidadeMedida.SetDataSet(&Q_UnidadeMedida);
  consulta(Q_FreteCTRCNota, "Q_FreteCTRCNota", kSqlFreteCTRCNota);
  UpdFreteCTRCNota.Name = "UpdFreteCTRCNota";
  UpdFreteCTRCNota.InsertSQL.SetText(kSqlInsereFreteCTRCNota);
  UpdFreteCTRCNota.ModifySQL.SetText(kSqlModificaFreteCTRCNota);
  UpdFreteCTRCNota.DeleteSQL.SetText(kSqlExcluiFreteCTRCNota);
  Q_FreteCTRCNota.SetUpdateObject(&UpdFreteCTRCNota);
  Q_FreteCTRCNota.SetCachedUpdates(true);
  Q_FreteCTRCNota.AfterOpen = [](data::DataSet& ds) {
    for (const char* campo : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                              "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
      ds.FieldByName(campo).DisplayFormat = ",0.00";
  };
  Q_FreteCTRCNota.AfterInsert = [this](data::DataSet& ds) { Q_FreteCTRCNotaAfterInsert(ds); };
  Q_FreteCTRCNota.BeforePost = [this](data::DataSet& ds) { Q_FreteCTRCNotaBeforePost(ds); };
  DS_Frete_CTRC_Nota.SetDataSet(&Q_FreteCTRCNota);
}

void TF_Fretes_CTRC_Detalhe::construirCTRC() {
  data::DataSource& f = lista_.DS_Fretes;
  TabSheet1 = Add<TTabSheet>("TabSheet1", PageControl1);
  TabSheet1->Caption = "&CTRC";
  TWinControl* p = TabSheet1;
  RotulaCampo(*this, *p, "DBEdit1", "Código");
  DBEdit1 = Leitura(*this, p, "DBEdit1", f, "ID_FRETE_CTRC");
  RotulaCampo(*this, *p, "DBEdit2", "N.° do CTRC");
  DBEdit2 = Campo(*this, p, "DBEdit2", f, "NUMERO_CTRC");
  DBEdit2->CharCase = ecUpperCase;
  RotulaCampo(*this, *p, "DBEdit5", "Série");
  DBEdit5 = Campo(*this, p, "DBEdit5", f, "SERIE");
  RotulaCampo(*this, *p, "DBDateEdit1", "Data de Emissão");
  DBDateEdit1 = Campo(*this, p, "DBDateEdit1", f, "DATA_EMISSAO");
  RotulaCampo(*this, *p, "DBDateEdit2", "Data de Retorno");
  DBDateEdit2 = Campo(*this, p, "DBDateEdit2", f, "DATA_RETORNO");
  RotulaCampo(*this, *p, "DBDateEdit3", "Data Previsão Entrega");
  DBDateEdit3 = Campo(*this, p, "DBDateEdit3", f, "DATA_PREVISAO_ENTREGA");
  DBRadioGroup1 = Opcoes(*this, p, "DBRadioGroup1", "Frete", f, "QUEMPAGA", {{"Pago", "0"}, {"A Pagar", "1"}, {"Outros", "3"}});
  DBRadioGroup2 = Opcoes(*this, p, "DBRadioGroup2", "Tipo de Frete ", f, "TIPO_PRECO",
                         {{"Carne", "1"}, {"Farinha", "2"}, {"Sebo", "3"}});
  DBRadioGroup3 = Opcoes(*this, p, "DBRadioGroup3", "Tipo Viagem", f, "TIPO_VIAGEM", {{"Ida", "I"}, {"Volta", "V"}});
  DBRadioGroup4 = Opcoes(*this, p, "DBRadioGroup4", "Tipo Serviço", f, "TIPO_SERVICO",
                         {{"Normal", "0"}, {"Subcontratação", "1"}});

  GroupBox1 = Grupo(*this, p, "GroupBox1", " Remetente ");
  RotulaCampo(*this, *GroupBox1, "DBNumEdit6", "Entidade");
  DBNumEdit6 = Campo(*this, GroupBox1, "DBNumEdit6", f, "ID_ENTIDADE_REMETENTE");
  b_Entidade_Remetente = BotaoPesquisa(*this, GroupBox1, "b_Entidade_Remetente", DBNumEdit6);
  DBCheckBox1 = Add<TDBCheckBox>("DBCheckBox1", GroupBox1);
  DBCheckBox1->Caption = "Pr. Rural";
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetDataSource(&f);
  DBCheckBox1->SetDataField("PROPRIEDADE_RURAL_REMETENTE");
  DBEdit3 = Campo(*this, GroupBox1, "DBEdit3", f, "ID_PROPRIEDADE_REMETENTE");
  B_PropriedadeRemet = BotaoPesquisa(*this, GroupBox1, "B_PropriedadeRemet", DBEdit3);
  LabelNomeRemetente = Rotulo(*this, GroupBox1, "LabelNomeRemetente");
  LabelEnderecoRemetente = Rotulo(*this, GroupBox1, "LabelEnderecoRemetente");
  LabelCidadeRemetente = Rotulo(*this, GroupBox1, "LabelCidadeRemetente");
  LabelUFRemetente = Rotulo(*this, GroupBox1, "LabelUFRemetente");
  LabelCNPJRemetente = Rotulo(*this, GroupBox1, "LabelCNPJRemetente");
  LabelIERemetente = Rotulo(*this, GroupBox1, "LabelIERemetente");

  GroupBox2 = Grupo(*this, p, "GroupBox2", " Destinatário ");
  RotulaCampo(*this, *GroupBox2, "DBNumEdit8", "Entidade");
  DBNumEdit8 = Campo(*this, GroupBox2, "DBNumEdit8", f, "ID_ENTIDADE_DESTINATARIO");
  b_Entidade_Destinatario = BotaoPesquisa(*this, GroupBox2, "b_Entidade_Destinatario", DBNumEdit8);
  DBCheckBox2 = Add<TDBCheckBox>("DBCheckBox2", GroupBox2);
  DBCheckBox2->Caption = "Pr. Rural";
  DBCheckBox2->SetValueChecked("1");
  DBCheckBox2->SetValueUnchecked("0");
  DBCheckBox2->SetDataSource(&f);
  DBCheckBox2->SetDataField("PROPRIEDADE_RURAL_DESTINATARIO");
  DBEdit4 = Campo(*this, GroupBox2, "DBEdit4", f, "ID_PROPRIEDADE_DESTINATARIO");
  B_PropriedadeDest = BotaoPesquisa(*this, GroupBox2, "B_PropriedadeDest", DBEdit4);
  LabelNomeDestinatario = Rotulo(*this, GroupBox2, "LabelNomeDestinatario");
  LabelCNPJDestinatario = Rotulo(*this, GroupBox2, "LabelCNPJDestinatario");
  LabelIEDestinatario = Rotulo(*this, GroupBox2, "LabelIEDestinatario");
  DBEdit25 = Campo(*this, GroupBox2, "DBEdit25", f, "ENDERECO_DESTINATARIO");
  DBEdit26 = Campo(*this, GroupBox2, "DBEdit26", f, "CIDADE_DESTINATARIO");
  DBEdit27 = Campo(*this, GroupBox2, "DBEdit27", f, "UF_DESTINATARIO");

  GroupBox3 = Grupo(*this, p, "GroupBox3", " Veículo ");
  DBEdit22 = Campo(*this, GroupBox3, "DBEdit22", f, "CODIGO_VEICULO");
  b_veiculo = BotaoPesquisa(*this, GroupBox3, "b_veiculo", DBEdit22);
  DBEdit24 = Leitura(*this, GroupBox3, "DBEdit24", f, "DESCRICAO_VEICULO");
  DBEdit13 = Campo(*this, GroupBox3, "DBEdit13", f, "MARCA_VEICULO");
  DBEdit13->CharCase = ecUpperCase;
  DBEdit14 = Campo(*this, GroupBox3, "DBEdit14", f, "PLACA");
  DBEdit9 = Campo(*this, GroupBox3, "DBEdit9", f, "UF_PLACA_V");
  SpeedButton3 = BotaoPesquisa(*this, GroupBox3, "SpeedButton3", DBEdit9);
  DBEdit8 = Campo(*this, GroupBox3, "DBEdit8", f, "ID_CIDADE_PLACA");
  b_Cidade_Veiculo = BotaoPesquisa(*this, GroupBox3, "b_Cidade_Veiculo", DBEdit8);
  LabelCidadePlaca = Rotulo(*this, GroupBox3, "LabelCidadePlaca");
  LabelUFCidadePlaca = Rotulo(*this, GroupBox3, "LabelUFCidadePlaca");
  DBEdit15 = Campo(*this, GroupBox3, "DBEdit15", f, "PLACA_CARRETA");
  DBEdit15->CharCase = ecUpperCase;
  DBEdit7 = Campo(*this, GroupBox3, "DBEdit7", f, "TRANSPORTADORA");
  b_transportadora = BotaoPesquisa(*this, GroupBox3, "b_transportadora", DBEdit7);
  DBEdit16 = Leitura(*this, GroupBox3, "DBEdit16", f, "RAZAO_SOCIAL_TRANSPORTADORA");
  DBEdit12 = Campo(*this, GroupBox3, "DBEdit12", f, "CODIGO_MOTORISTA");
  b_Motorista = BotaoPesquisa(*this, GroupBox3, "b_Motorista", DBEdit12);
  DBEdit17 = Leitura(*this, GroupBox3, "DBEdit17", f, "NOME_MOTORISTA");
  DBEdit18 = Campo(*this, GroupBox3, "DBEdit18", f, "ID_VIAGEM_TRANSPORTADORA");
  SpeedButton6 = BotaoPesquisa(*this, GroupBox3, "SpeedButton6", nullptr);

  GroupBox4 = Grupo(*this, p, "GroupBox4", " Composição do Frete ");
  DBNumEdit7 = Campo(*this, GroupBox4, "DBNumEdit7", f, "ID_PRECO_FRETE");
  B_Cidade_Destino = BotaoPesquisa(*this, GroupBox4, "B_Cidade_Destino", DBNumEdit7);
  LabelPrecoFrete = Rotulo(*this, GroupBox4, "LabelPrecoFrete");
  LabelValorTonelada = Rotulo(*this, GroupBox4, "LabelValorTonelada");
  DBNumEdit10 = Campo(*this, GroupBox4, "DBNumEdit10", f, "PESO_FRETE", kPeso);
  DBNumEdit11 = Campo(*this, GroupBox4, "DBNumEdit11", f, "VALOR_SUBTOTAL", kValor);
  DBNumEdit12 = Campo(*this, GroupBox4, "DBNumEdit12", f, "VALOR_SEC_CAT", kValor);
  DBNumEdit13 = Campo(*this, GroupBox4, "DBNumEdit13", f, "VALOR_DESPESAS", kValor);
  DBNumEdit14 = Campo(*this, GroupBox4, "DBNumEdit14", f, "VALOR_PEDAGIO", kValor);
  DBNumEdit15 = Campo(*this, GroupBox4, "DBNumEdit15", f, "VALOR_OUTROS", kValor);
  DBNumEdit16 = Campo(*this, GroupBox4, "DBNumEdit16", f, "BASE_CALCULO", kValor);
  DBNumEdit17 = Campo(*this, GroupBox4, "DBNumEdit17", f, "ALIQUOTA", kValor);
  DBNumEdit18 = Campo(*this, GroupBox4, "DBNumEdit18", f, "VALOR_ICMS", kValor);
  DBEdit23 = Campo(*this, GroupBox4, "DBEdit23", f, "SITUACAO_TRIBUTACAO_ICMS");
  bPesquisaSituacao = BotaoPesquisa(*this, GroupBox4, "bPesquisaSituacao", DBEdit23);
  DBNumEdit19 = Campo(*this, GroupBox4, "DBNumEdit19", f, "ALIQUOTA_REDUCAO", kValor);
  DBNumEdit22 = Campo(*this, GroupBox4, "DBNumEdit22", f, "VALOR_TOTAL", kValor);
  DBEdit10 = Campo(*this, GroupBox4, "DBEdit10", f, "CODIGO_NATUREZA_OPERACAO");
  b_buscaCFOP = BotaoPesquisa(*this, GroupBox4, "b_buscaCFOP", DBEdit10);

  GroupBox5 = Grupo(*this, p, "GroupBox5", "Consignatário");
  RotulaCampo(*this, *GroupBox5, "DBEdit28", "Entidade");
  DBEdit28 = Campo(*this, GroupBox5, "DBEdit28", f, "ID_ENTIDADE_CONSIGNATARIO");
  b_entidadeConsignatario = BotaoPesquisa(*this, GroupBox5, "b_entidadeConsignatario", DBEdit28);
  DBEdit29 = Leitura(*this, GroupBox5, "DBEdit29", f, "NOME_CONSIGNATARIO");
  DBEdit30 = Leitura(*this, GroupBox5, "DBEdit30", f, "CPF_CNPJ_CONSIGNATARIO");
  DBEdit31 = Leitura(*this, GroupBox5, "DBEdit31", f, "RG_INSC_CONSIGNATARIO");
  RotulaCampo(*this, *GroupBox5, "DBEdit32", "Endereço");
  DBEdit32 = Campo(*this, GroupBox5, "DBEdit32", f, "ENDERECO_CONSIGNATARIO");
  RotulaCampo(*this, *GroupBox5, "DBEdit33", "Cidade");
  DBEdit33 = Campo(*this, GroupBox5, "DBEdit33", f, "CIDADE_CONSIGNATARIO");
  RotulaCampo(*this, *GroupBox5, "DBEdit34", "UF");
  DBEdit34 = Campo(*this, GroupBox5, "DBEdit34", f, "UF_CONSIGNATARIO");

  // The vehicle's code with its description, then each of its boxes after its own caption; the
  // freight's figures likewise, the price's value per tonne after the price.
  DispoeCampos(*this, *GroupBox3,
               {{"Código", {DBEdit22, b_veiculo, DBEdit24}},
                {"Marca", {DBEdit13}},
                {"Placa", {DBEdit14}},
                {"UF", {DBEdit9, SpeedButton3}},
                {"Cidade", {DBEdit8, b_Cidade_Veiculo, LabelCidadePlaca, LabelUFCidadePlaca}},
                {"Placa Carreta", {DBEdit15}},
                {"Transportadora", {DBEdit7, b_transportadora, DBEdit16}},
                {"Motorista", {DBEdit12, b_Motorista, DBEdit17}},
                {"Viagem", {DBEdit18, SpeedButton6}}});
  DispoeCampos(*this, *GroupBox4,
               {{"Preço Frete", {DBNumEdit7, B_Cidade_Destino, LabelPrecoFrete}},
                {"Valor / Tonelada", {LabelValorTonelada}},
                {"Frete Peso/Vol", {DBNumEdit10}},
                {"Valor do Frete", {DBNumEdit11}},
                {"Sec/Cat", {DBNumEdit12}},
                {"Despesas", {DBNumEdit13}},
                {"Pedágio", {DBNumEdit14}},
                {"Outros", {DBNumEdit15}},
                {"Base de Cálculo", {DBNumEdit16}},
                {"Alíquota", {DBNumEdit17}},
                {"Valor do ICMS", {DBNumEdit18}},
                {"Sit. Trib. ICMS", {DBEdit23, bPesquisaSituacao}},
                {"Aliquota Red", {DBNumEdit19}},
                {"Total Prestação", {DBNumEdit22}},
                {"CFOP", {DBEdit10, b_buscaCFOP}}});
  // Each party's name beside its code, its property after, and the figures the code brings each
  // after its caption.
  const auto rotulo = [this](const char* nome) { return static_cast<TControl*>(FindComponent(nome)); };
  DispoeCampos(*this, *GroupBox1,
               {{"", {rotulo("lblDBNumEdit6"), DBNumEdit6, b_Entidade_Remetente, LabelNomeRemetente}},
                {"", {DBCheckBox1, DBEdit3, B_PropriedadeRemet}},
                {"Endereço", {LabelEnderecoRemetente}},
                {"Cidade", {LabelCidadeRemetente}},
                {"UF", {LabelUFRemetente}},
                {"CNPJ", {LabelCNPJRemetente}},
                {"Inscrição Estadual", {LabelIERemetente}}});
  DispoeCampos(*this, *GroupBox2,
               {{"", {rotulo("lblDBNumEdit8"), DBNumEdit8, b_Entidade_Destinatario, LabelNomeDestinatario}},
                {"", {DBCheckBox2, DBEdit4, B_PropriedadeDest}},
                {"CNPJ", {LabelCNPJDestinatario}},
                {"Inscrição Estadual", {LabelIEDestinatario}},
                {"Endereço", {DBEdit25}},
                {"Cidade", {DBEdit26}},
                {"UF", {DBEdit27}}});

  // Handlers.
  DBNumEdit6->OnExit = [this](TObject* s) { DBNumEdit6Exit(s); };
  DBNumEdit8->OnExit = [this](TObject* s) { DBNumEdit8Exit(s); };
  DBEdit28->OnExit = [this](TObject* s) { DBEdit28Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
  DBNumEdit7->OnEnter = [this](TObject* s) { DBNumEdit7Enter(s); };
  DBNumEdit7->OnExit = [this](TObject* s) { DBNumEdit7Exit(s); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
  DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
  DBNumEdit11->OnEnter = [this](TObject* s) { DBNumEdit11Enter(s); };
  DBNumEdit17->OnExit = [this](TObject* s) { DBNumEdit17Exit(s); };
  for (TDBEdit* valor : {DBNumEdit11, DBNumEdit12, DBNumEdit13, DBNumEdit14, DBNumEdit15})
    valor->OnExit = [this](TObject*) { Calcula_Total(); };
  for (TDBEdit* total : {DBNumEdit16, DBNumEdit22}) total->OnEnter = [this](TObject*) { Calcula_Total(); };
  DBCheckBox1->OnClick = [this](TObject* s) { DBCheckBox1Click(s); };
  DBCheckBox2->OnClick = [this](TObject* s) { DBCheckBox2Click(s); };
  B_PropriedadeRemet->OnClick = [this](TObject* s) { EscolhePropriedade(s); };
  B_PropriedadeDest->OnClick = [this](TObject* s) { EscolhePropriedade(s); };

  const auto entidade = [this](TDBEdit* campo) {
    Foca(campo);
    Pesquisa(campo, Pesquisa2(kSqlPesquisaEntidade, {}, 1, 2));
  };
  b_Entidade_Remetente->OnClick = [this, entidade](TObject*) { entidade(DBNumEdit6); };
  b_Entidade_Destinatario->OnClick = [this, entidade](TObject*) { entidade(DBNumEdit8); };
  b_entidadeConsignatario->OnClick = [this, entidade](TObject*) { entidade(DBEdit28); };
  const auto cidade = [this](TDBEdit* campo) {
    Foca(campo);
    Pesquisa(campo, Pesquisa2(kSqlPesquisaCidade, {}, 1, 2));
  };
  b_Cidade_Veiculo->OnClick = [this, cidade](TObject*) { cidade(DBEdit8); };
  B_Cidade_Destino->OnClick = [this](TObject*) {
    Foca(DBNumEdit7);
    Pesquisa(DBNumEdit7, Pesquisa2(kSqlPesquisaPrecoFrete, {{"EMPRESA", Variant(lista_.EmpresaSelecionada())}}, 1, 2));
  };
  b_transportadora->OnClick = [this](TObject*) {
    Foca(DBEdit7);
    Pesquisa(DBEdit7, PesquisaPorPalavras(kSqlPesquisaTransportadora, 2));
  };
  SpeedButton3->OnClick = [this](TObject*) {
    Foca(DBEdit9);
    Pesquisa(DBEdit9, PesquisaPorPalavras(kSqlPesquisaEstado, 1), false);
  };
  b_Motorista->OnClick = [this](TObject*) {
    Foca(DBEdit12);
    Pesquisa(DBEdit12, Pesquisa2(kSqlPesquisaMotorista, {}, 1, 2));
  };
  SpeedButton6->OnClick = [this](TObject*) {
    Foca(DBEdit18);
    Pesquisa(DBEdit18, Pesquisa2(kSqlPesquisaViagem, {}, 1, 1), false);
  };
  b_veiculo->OnClick = [this](TObject*) {
    Foca(DBEdit22);
    Pesquisa(DBEdit22, Pesquisa2(kSqlPesquisaVeiculo, {}, 2, 3));
  };
  bPesquisaSituacao->OnClick = [this](TObject*) {
    Foca(DBEdit23);
    const Variant situacao = Pesquisa2(kSqlPesquisaSituacao, {}, 2, 1);
    if (!situacao.IsNull()) {
      Frete().FieldByName("SITUACAO_TRIBUTACAO_ICMS").SetValue(situacao);
    }
    DBEdit23Exit(DBEdit23);
  };
  b_buscaCFOP->OnClick = [this](TObject*) {
    Foca(DBEdit10);
    Pesquisa(DBEdit10, Pesquisa2(kSqlPesquisaCFOP, {}, 2, 1), false);
  };
}

void TF_Fretes_CTRC_Detalhe::construirDadosAdicionais() {
  data::DataSource& f = lista_.DS_Fretes;
  TabSheet2 = Add<TTabSheet>("TabSheet2", PageControl1);
  TabSheet2->Caption = "Dados Adicionais";
  TWinControl* p = TabSheet2;
  RotulaCampo(*this, *p, "DBNumEdit20", "Local de Coleta");
  DBNumEdit20 = Campo(*this, p, "DBNumEdit20", f, "ID_CIDADE_COLETA");
  b_Cidade_Coleta = BotaoPesquisa(*this, p, "b_Cidade_Coleta", DBNumEdit20);
  LabelCidadeColeta = Rotulo(*this, p, "LabelCidadeColeta");
  LabelUFColeta = Rotulo(*this, p, "LabelUFColeta");
  RotulaCampo(*this, *p, "DBNumEdit21", "Local da Entrega");
  DBNumEdit21 = Campo(*this, p, "DBNumEdit21", f, "ID_CIDADE_ENTREGA");
  b_Cidade_Entrega = BotaoPesquisa(*this, p, "b_Cidade_Entrega", DBNumEdit21);
  LabelCidadeEntrega = Rotulo(*this, p, "LabelCidadeEntrega");
  LabelUFEntrega = Rotulo(*this, p, "LabelUFEntrega");
  RotulaCampo(*this, *p, "DBMemo1", "Observações");
  DBMemo1 = Add<TDBMemo>("DBMemo1", p);
  DBMemo1->SetDataSource(&f);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->MaxLength = 200;
  B_InsereObservacao = Add<TButton>("B_InsereObservacao", p);
  B_InsereObservacao->Caption = "Insere Observação Padrão (F8)";
  B_CondicoesEspeciais = Add<TButton>("B_CondicoesEspeciais", p);
  B_CondicoesEspeciais->Caption = "Condições Especiais de Transpoortes";
  GroupBox6 = Grupo(*this, p, "GroupBox6", "Seguradora");
  RotulaCampo(*this, *GroupBox6, "DBEdit35", "Nr. RNTRC");
  DBEdit35 = Campo(*this, GroupBox6, "DBEdit35", f, "NUMERO_RNTRC");
  RotulaCampo(*this, *GroupBox6, "DBEdit36", "Seguradora");
  DBEdit36 = Campo(*this, GroupBox6, "DBEdit36", f, "SEGURADORA");
  RotulaCampo(*this, *GroupBox6, "DBEdit37", "Nr. Apólice");
  DBEdit37 = Campo(*this, GroupBox6, "DBEdit37", f, "NUMERO_APOLICE");
  RotulaCampo(*this, *GroupBox6, "DBEdit38", "Averbação");
  DBEdit38 = Campo(*this, GroupBox6, "DBEdit38", f, "AVERBACAO");
  RotulaCampo(*this, *GroupBox6, "DBLookupComboBox1", "Responsável Seguro");
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", GroupBox6);
  DBLookupComboBox1->ListSource = &DS_ResponsavelSeguro;
  DBLookupComboBox1->KeyField = "Código";
  DBLookupComboBox1->ListField = "Descrição";
  DBLookupComboBox1->SetDataSource(&f);
  DBLookupComboBox1->SetDataField("RESPONSAVEL_SEGURO");

  const auto cidade = [this](TDBEdit* campo) {
    Foca(campo);
    Pesquisa(campo, Pesquisa2(kSqlPesquisaCidade, {}, 1, 2));
  };
  b_Cidade_Coleta->OnClick = [this, cidade](TObject*) { cidade(DBNumEdit20); };
  b_Cidade_Entrega->OnClick = [this, cidade](TObject*) { cidade(DBNumEdit21); };
  DBNumEdit20->OnExit = [this](TObject* s) { DBNumEdit20Exit(s); };
  DBNumEdit21->OnExit = [this](TObject* s) { DBNumEdit21Exit(s); };
  B_InsereObservacao->OnClick = [this](TObject* s) { B_InsereObservacaoClick(s); };
  B_CondicoesEspeciais->OnClick = [this](TObject* s) { B_CondicoesEspeciaisClick(s); };
  DBMemo1->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) B_InsereObservacaoClick(s);
  };
}

void TF_Fretes_CTRC_Detalhe::construirNotaTransportada() {
  data::DataSource& f = lista_.DS_Fretes;
  TabSheet3 = Add<TTabSheet>("TabSheet3", PageControl1);
  TabSheet3->Caption = "&Nota Fiscal Transportada";
  TWinControl* p = TabSheet3;
  GroupBox7 = Grupo(*this, p, "GroupBox7", " Mercadoria Transportada ");
  DBNumEdit9 = Campo(*this, GroupBox7, "DBNumEdit9", f, "ID_NATUREZA_CARGA");
  B_NaturezaCarga = BotaoPesquisa(*this, GroupBox7, "B_NaturezaCarga", DBNumEdit9);
  LabelNaturezaCarga = Rotulo(*this, GroupBox7, "LabelNaturezaCarga");
  DBNumEdit1 = Campo(*this, GroupBox7, "DBNumEdit1", f, "QTDE_VOLUMES");
  DBEdit19 = Campo(*this, GroupBox7, "DBEdit19", f, "ESPECIE");
  DBEdit19->CharCase = ecUpperCase;
  DBNumEdit2 = Campo(*this, GroupBox7, "DBNumEdit2", f, "PESO_FATURA", kPeso);
  DBNumEdit3 = Campo(*this, GroupBox7, "DBNumEdit3", f, "M3_LITROS");
  DBNumEdit4 = Campo(*this, GroupBox7, "DBNumEdit4", f, "TOTAL_FATURA", kValor);
  DBLookupComboBox2 = Add<TDBLookupComboBox>("DBLookupComboBox2", GroupBox7);
  DBLookupComboBox2->ListSource = &DS_UnidadeMedida;
  DBLookupComboBox2->KeyField = "Código";
  DBLookupComboBox2->ListField = "Descrição";
  DBLookupComboBox2->SetDataSource(&f);
  DBLookupComboBox2->SetDataField("UNIDADE_MEDIDA");
  // The cargo's nature with its name, and each figure of the goods after its own caption.
  DispoeCampos(*this, *GroupBox7,
               {{"Natureza da Carga", {DBNumEdit9, B_NaturezaCarga, LabelNaturezaCarga}},
                {"Quantidade", {DBNumEdit1}},
                {"Espécie", {DBEdit19}},
                {"Peso (Kg)", {DBNumEdit2}},
                {"M³ / L", {DBNumEdit3}},
                {"Valor da Mercadoria", {DBNumEdit4}},
                {"Unidade Medida", {DBLookupComboBox2}}});

  GroupBox8 = Grupo(*this, p, "GroupBox8", "Dados Notas Fiscais Transportadas");
  DBGrid1 = Add<TDBGrid>("DBGrid1", GroupBox8);
  DBGrid1->SetDataSource(&DS_Frete_CTRC_Nota);
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("NF_PROPRIA_DESCRICAO", "Tipo Nota", 70);
  DBGrid1->AddColumn("CHAVE_ACESSO", "Chave de Acesso", 280);
  DBGrid1->AddColumn("SERIE", "Série", 40);
  DBGrid1->AddColumn("MODELO_DESCRICAO", "Espécie", 80);
  DBGrid1->AddColumn("NUMERO_DOCUMENTO", "Documento", 70);
  DBGrid1->AddColumn("DATA_EMISSAO", "Data Emissão", 70);
  DBGrid1->AddColumn("VALOR_TOTAL_NF", "Total Produtos", 80);
  DBGrid1->AddColumn("BASE_CALCULO_ICMS", "Total Nota", 80);
  DBGrid1->AddColumn("CODIGO_NATUREZA_OPERACAO", "CFOP", 50);
  b_AdicionaNota = Add<TSpeedButton>("b_AdicionaNota", GroupBox8);
  b_AdicionaNota->Hint = "Inclui Itens Pedido";
  b_AlteraNota = Add<TSpeedButton>("b_AlteraNota", GroupBox8);
  b_AlteraNota->Hint = "Altera Itens Pedido";
  b_ExcluiNota = Add<TSpeedButton>("b_ExcluiNota", GroupBox8);
  b_ExcluiNota->Hint = "Exclui Itens Pedido";

  B_NaturezaCarga->OnClick = [this](TObject*) {
    Foca(DBNumEdit9);
    Pesquisa(DBNumEdit9, Pesquisa2(kSqlPesquisaNaturezaCarga, {}, 1, 2));
  };
  DBNumEdit9->OnExit = [this](TObject* s) { DBNumEdit9Exit(s); };
  b_AdicionaNota->OnClick = [this](TObject* s) { b_AdicionaNotaClick(s); };
  b_AlteraNota->OnClick = [this](TObject* s) { b_AlteraNotaClick(s); };
  b_ExcluiNota->OnClick = [this](TObject* s) { b_ExcluiNotaClick(s); };
}

void TF_Fretes_CTRC_Detalhe::Pesquisa(TDBEdit* campo, const Variant& valor, bool executaSaida) {
  if (valor.IsNull()) return;
  data::Query& frete = Frete();
  if (frete.State() == data::dsBrowse) frete.Edit();
  frete.FieldByName(campo->DataField()).SetValue(valor);
  if (executaSaida && campo->OnExit) campo->OnExit(campo);
}

// --- showing ---

void TF_Fretes_CTRC_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  data::Query& frete = Frete();
  ReabreCom(Q_FreteCTRCNota, {{"ID_FRETE_CTRC", frete.FieldByName("ID_FRETE_CTRC").Value()}});
  Q_ResponsavelSeguro.Close();
  Q_ResponsavelSeguro.Open();
  Q_UnidadeMedida.Close();
  Q_UnidadeMedida.Open();
  InicForm = true;
  v_old_natureza_carga = frete.FieldByName("ID_NATUREZA_CARGA").Value();
  PageControl1->SetActivePageIndex(0);

  const bool inserindo = frete.State() == data::dsInsert;
  numeroProposto.reset();
  if (inserindo) {
    data::Query& parametros = lista_.Q_Parametros;
    const auto parametro = [&parametros](const char* nome) {
      return parametros.IsEmpty() ? Variant() : parametros.FieldByName(nome).Value();
    };
    frete.FieldByName("ID_FRETE_CTRC").SetValue(Variant(ProximoValorSequencia("korva_pec.sq_frete_ctrc")));
    // A proposal: the number is taken as the bill is stored (another clerk's bill may take it
    // meanwhile).
    numeroProposto = ProximoNumeroCTRC();
    frete.FieldByName("NUMERO_CTRC").SetValue(Variant(numeroProposto.value_or(1)));
    if (Texto(parametro("UTILIZA_CTE")) == "1" && Texto(parametro("IDENTIFICACAO_AMBIENTE_CTE")) == "1") {
      frete.FieldByName("SERIE").SetValue(parametro("SERIE_CTE"));
    } else {
      ReabreCom(Q_Parametro_Categoria, {{"CODIGO_EMPRESA", Variant(lista_.EmpresaSelecionada())}});
      frete.FieldByName("SERIE").SetValue(Q_Parametro_Categoria.IsEmpty() ? Variant("U")
                                                                          : Q_Parametro_Categoria.FieldByName("SERIE").Value());
    }
    frete.FieldByName("DATA_EMISSAO").SetAsDateTime(Date());
    frete.FieldByName("PLACA").EditMask = "lll 9a99";
    frete.FieldByName("QUEMPAGA").SetValue(Variant(0));
    frete.FieldByName("TIPO_PRECO").SetValue(Variant(3));
  } else {
    const std::pair<const char*, TDBEdit*> rotulos[] = {
        {"ID_ENTIDADE_REMETENTE", DBNumEdit6}, {"ID_ENTIDADE_DESTINATARIO", DBNumEdit8},
        {"ID_NATUREZA_CARGA", DBNumEdit9},     {"ID_CIDADE_PLACA", DBEdit8},
        {"ID_PRECO_FRETE", DBNumEdit7},        {"ID_CIDADE_COLETA", DBNumEdit20},
        {"ID_CIDADE_ENTREGA", DBNumEdit21}};
    for (const auto& [campo, edit] : rotulos)
      if (!Zero(frete.FieldByName(campo).Value())) edit->OnExit(edit);
    if (frete.FieldByName("PROPRIEDADE_RURAL_REMETENTE").AsInteger() == 1) DBEdit3Exit(DBEdit3);
    if (frete.FieldByName("PROPRIEDADE_RURAL_DESTINATARIO").AsInteger() == 1) DBEdit4Exit(DBEdit4);
  }
  DBCheckBox1Click(DBCheckBox1);
  DBCheckBox2Click(DBCheckBox2);
  HabilitaBotoesVeiculo(Zero(frete.FieldByName("CODIGO_VEICULO").Value()));
  const bool liberado = frete.FieldByName("LIBERADO").AsInteger() == 1;
  for (TWinControl* parte : std::initializer_list<TWinControl*>{TabSheet1, TabSheet2, GroupBox7})
    parte->Enabled = !liberado;
  for (TSpeedButton* botao : {b_AdicionaNota, b_AlteraNota, b_ExcluiNota}) botao->Enabled = !liberado;
}

std::optional<double> TF_Fretes_CTRC_Detalhe::ProximoNumeroCTRC() {
  data::Query& parametros = lista_.Q_Parametros;
  const auto parametro = [&parametros](const char* nome) {
    return parametros.IsEmpty() ? Variant() : parametros.FieldByName(nome).Value();
  };
  ReabreCom(Q_NumeroCTRC, {{"CODIGO_EMPRESA", Variant(lista_.EmpresaSelecionada())},
                           {"CONTROLA_CTRC_EMPRESA", parametro("CONTROLA_CTRC_EMPRESA")},
                           {"UTILIZA_CTE", parametro("UTILIZA_CTE")},
                           {"IDENTIFICACAO_AMBIENTE_CTE", parametro("IDENTIFICACAO_AMBIENTE_CTE")}});
  if (Q_NumeroCTRC.IsEmpty() || Q_NumeroCTRC.FieldByName("NUMERO").IsNull()) return std::nullopt;
  return Q_NumeroCTRC.FieldByName("NUMERO").AsFloat();
}

// --- parties ---

bool TF_Fretes_CTRC_Detalhe::EntidadeMudou(const std::string& campo) const {
  const data::Query& frete = Frete();
  if (frete.State() == data::dsInsert) return true;
  const data::Field& f = frete.FieldByName(campo);
  return Texto(f.Value()) != Texto(f.OldValue());
}

void TF_Fretes_CTRC_Detalhe::MostraRemetente(const Variant& entidade) {
  auto registro = BuscaRegistro("korva_ven.entidade", "NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO",
                                "ID_ENTIDADE", "", entidade);
  const auto valor = [&registro](const char* nome) {
    return registro ? registro->ParamByName(nome).AsString() : std::string();
  };
  LabelNomeRemetente->Caption = valor("NOME");
  LabelEnderecoRemetente->Caption = registro ? valor("ENDERECO") + " " + valor("NUMERO") : "";
  LabelCidadeRemetente->Caption = valor("CIDADE");
  LabelUFRemetente->Caption = valor("UF");
  LabelCNPJRemetente->Caption = valor("CPF_CNPJ");
  LabelIERemetente->Caption = valor("RG_INSCRICAO");
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit6Exit(TObject* /*Sender*/) {
  MostraRemetente(Frete().FieldByName("ID_ENTIDADE_REMETENTE").Value());
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit8Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const Variant entidade = frete.FieldByName("ID_ENTIDADE_DESTINATARIO").Value();
  auto registro = BuscaRegistro("korva_ven.entidade",
                                "NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE",
                                "ID_ENTIDADE", "", entidade);
  const auto valor = [&registro](const char* nome) {
    return registro ? registro->ParamByName(nome).AsString() : std::string();
  };
  LabelNomeDestinatario->Caption = valor("NOME");
  if (registro && EntidadeMudou("ID_ENTIDADE_DESTINATARIO")) {
    if (frete.State() == data::dsBrowse) frete.Edit();
    frete.FieldByName("ENDERECO_DESTINATARIO").SetAsString(Trim(valor("ENDERECO") + " " + valor("NUMERO")));
    frete.FieldByName("CIDADE_DESTINATARIO").SetAsString(valor("CIDADE"));
    frete.FieldByName("UF_DESTINATARIO").SetAsString(valor("UF"));
  }
  LabelCNPJDestinatario->Caption = valor("CPF_CNPJ");
  LabelIEDestinatario->Caption = valor("RG_INSCRICAO");
  const bool editavel = valor("TIPO_ENTIDADE") == "E";
  for (TDBEdit* edit : {DBEdit25, DBEdit26, DBEdit27}) edit->ReadOnly = !editavel;
}

void TF_Fretes_CTRC_Detalhe::DBEdit28Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const Variant entidade = frete.FieldByName("ID_ENTIDADE_CONSIGNATARIO").Value();
  if (Zero(entidade)) return;
  auto registro = BuscaRegistro("korva_ven.entidade", "NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO",
                                "ID_ENTIDADE", "", entidade);
  if (!registro) return;
  const auto valor = [&registro](const char* nome) { return registro->ParamByName(nome).AsString(); };
  if (frete.State() == data::dsBrowse) frete.Edit();
  frete.FieldByName("NOME_CONSIGNATARIO").SetAsString(valor("NOME"));
  if (EntidadeMudou("ID_ENTIDADE_CONSIGNATARIO")) {
    frete.FieldByName("ENDERECO_CONSIGNATARIO").SetAsString(Trim(valor("ENDERECO") + " " + valor("NUMERO")));
    frete.FieldByName("CIDADE_CONSIGNATARIO").SetAsString(valor("CIDADE"));
    frete.FieldByName("UF_CONSIGNATARIO").SetAsString(valor("UF"));
  }
  frete.FieldByName("CPF_CNPJ_CONSIGNATARIO").SetAsString(valor("CPF_CNPJ"));
  frete.FieldByName("RG_INSC_CONSIGNATARIO").SetAsString(valor("RG_INSCRICAO"));
}

// --- rural properties ---

void TF_Fretes_CTRC_Detalhe::DBCheckBox1Click(TObject* /*Sender*/) {
  const bool marcado = DBCheckBox1->Checked();
  DBEdit3->Visible = marcado;
  B_PropriedadeRemet->Visible = marcado;
  data::Query& frete = Frete();
  if (!marcado && !frete.FieldByName("ID_PROPRIEDADE_REMETENTE").IsNull() && frete.State() != data::dsBrowse) {
    frete.FieldByName("ID_PROPRIEDADE_REMETENTE").Clear();
    DBNumEdit6Exit(DBNumEdit6);
  }
}

void TF_Fretes_CTRC_Detalhe::DBCheckBox2Click(TObject* /*Sender*/) {
  const bool marcado = DBCheckBox2->Checked();
  DBEdit4->Visible = marcado;
  B_PropriedadeDest->Visible = marcado;
  data::Query& frete = Frete();
  if (!marcado && !frete.FieldByName("ID_PROPRIEDADE_DESTINATARIO").IsNull() && frete.State() != data::dsBrowse)
    frete.FieldByName("ID_PROPRIEDADE_DESTINATARIO").Clear();
}

void TF_Fretes_CTRC_Detalhe::EscolhePropriedade(TObject* Sender) {
  const bool remetente = Sender == B_PropriedadeRemet;
  TDBEdit* campo = remetente ? DBEdit3 : DBEdit4;
  Foca(campo);
  const Variant entidade =
      Frete().FieldByName(remetente ? "ID_ENTIDADE_REMETENTE" : "ID_ENTIDADE_DESTINATARIO").Value();
  Pesquisa(campo, Pesquisa2(kSqlPesquisaPropriedade, {{"ENTIDADE", entidade}}, 4, 1));
}

void TF_Fretes_CTRC_Detalhe::MostraPropriedade(bool remetente) {
  data::Query& frete = Frete();
  const Variant propriedade =
      frete.FieldByName(remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO").Value();
  if (Zero(propriedade)) return;
  data::Query& q = lista_.Q_PropriedadeRural;
  ReabreCom(q, {{"ID_PROPRIEDADE", propriedade}});
  if (q.IsEmpty()) return;
  const auto valor = [&q](const char* nome) { return q.FieldByName(nome).AsString(); };
  if (remetente) {
    LabelEnderecoRemetente->Caption = valor("Propriedade");
    LabelCidadeRemetente->Caption = valor("Cidade");
    LabelUFRemetente->Caption = valor("UF");
    LabelCNPJRemetente->Caption = valor("CPF");
    LabelIERemetente->Caption = valor("Inscricao");
    return;
  }
  if (EntidadeMudou("ID_PROPRIEDADE_DESTINATARIO")) {
    if (frete.State() == data::dsBrowse) frete.Edit();
    frete.FieldByName("ENDERECO_DESTINATARIO").SetAsString(valor("Propriedade"));
    frete.FieldByName("CIDADE_DESTINATARIO").SetAsString(valor("Cidade"));
    frete.FieldByName("UF_DESTINATARIO").SetAsString(valor("UF"));
  }
  LabelCNPJDestinatario->Caption = valor("CPF");
  LabelIEDestinatario->Caption = valor("Inscricao");
}

void TF_Fretes_CTRC_Detalhe::DBEdit3Exit(TObject* /*Sender*/) { MostraPropriedade(true); }
void TF_Fretes_CTRC_Detalhe::DBEdit4Exit(TObject* /*Sender*/) { MostraPropriedade(false); }

// --- towns, carrier, plate state, driver, ICMS situation, issue date ---

namespace {

void MostraCidade(const Variant& cidade, TLabel* nome, TLabel* uf) {
  auto registro = BuscaRegistro("korva_fin.cidade", "DESCRICAO, UF", "ID_CIDADE", "", cidade);
  nome->Caption = registro ? registro->ParamByName("DESCRICAO").AsString() : "";
  uf->Caption = registro ? registro->ParamByName("UF").AsString() : "";
}

}  // namespace

void TF_Fretes_CTRC_Detalhe::DBNumEdit20Exit(TObject* /*Sender*/) {
  MostraCidade(Frete().FieldByName("ID_CIDADE_COLETA").Value(), LabelCidadeColeta, LabelUFColeta);
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit21Exit(TObject* /*Sender*/) {
  MostraCidade(Frete().FieldByName("ID_CIDADE_ENTREGA").Value(), LabelCidadeEntrega, LabelUFEntrega);
}

void TF_Fretes_CTRC_Detalhe::DBEdit8Exit(TObject* /*Sender*/) {
  const Variant cidade = Frete().FieldByName("ID_CIDADE_PLACA").Value();
  if (Zero(cidade)) return;
  MostraCidade(cidade, LabelCidadePlaca, LabelUFCidadePlaca);
}

void TF_Fretes_CTRC_Detalhe::DBEdit7Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const Variant transportadora = frete.FieldByName("TRANSPORTADORA").Value();
  if (Zero(transportadora)) return;
  const Variant nome = BuscaValor("korva_ven.transportadora", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", "",
                                  transportadora);
  if (frete.State() == data::dsBrowse) frete.Edit();
  frete.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").SetValue(nome);
}

void TF_Fretes_CTRC_Detalhe::DBEdit9Exit(TObject* /*Sender*/) {
  const std::string uf = Trim(Frete().FieldByName("UF_PLACA_V").AsString());
  if (uf.empty()) return;
  if (BuscaValor("korva_mat.estado", "DESCRICAO", "UF", "", Variant(uf)).IsNullOrEmpty()) {
    MessageDlg("Unidade de Federação não localizada! Verifique se foi informada corretamente.", mtInformation, {mbOK});
    Foca(DBEdit9);
    Abort();
  }
}

void TF_Fretes_CTRC_Detalhe::DBEdit12Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const Variant motorista = frete.FieldByName("CODIGO_MOTORISTA").Value();
  if (Zero(motorista)) return;
  const Variant nome = BuscaValor("korva_rh.funcionario", "NOME", "ID_FUNCIONARIO", "", motorista);
  if (frete.State() == data::dsBrowse) frete.Edit();
  frete.FieldByName("NOME_MOTORISTA").SetValue(nome);
}

void TF_Fretes_CTRC_Detalhe::DBEdit23Exit(TObject* /*Sender*/) {
  const Variant reducao = BuscaValor("korva_fis.situacao_tributaria", "CODIGO_TIPO_REDUCAO",
                                     "CODIGO_SITUACAO_TRIBUTARIA", "",
                                     Frete().FieldByName("SITUACAO_TRIBUTACAO_ICMS").Value());
  const bool comReducao = !Zero(reducao);
  DBNumEdit19->Enabled = comReducao;
  DBNumEdit19->Color = comReducao ? clWindow : clBtnFace;
}

void TF_Fretes_CTRC_Detalhe::DBDateEdit1Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  if (!frete.FieldByName("DATA_RETORNO").IsNull() || frete.FieldByName("DATA_EMISSAO").IsNull()) return;
  if (frete.State() == data::dsBrowse) frete.Edit();
  frete.FieldByName("DATA_RETORNO").SetValue(frete.FieldByName("DATA_EMISSAO").Value());
}

void TF_Fretes_CTRC_Detalhe::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F8) B_InsereObservacaoClick(B_InsereObservacao);
}

}  // namespace korva::invoicing
