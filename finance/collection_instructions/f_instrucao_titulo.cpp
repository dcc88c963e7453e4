#include "finance/collection_instructions/f_instrucao_titulo.h"

#include "finance/collection_instructions/f_instrucao_titulo_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/korva_clausula_in.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Instrucao_Titulo* F_Instrucao_Titulo = nullptr;

KORVA_REGISTER_FORM(TF_Instrucao_Titulo);

namespace {

constexpr const char* kCaptionAtencao = ".:: Atenção ::.";

constexpr const char* kSqlEmpresa =
    "SELECT /*PRG#4062*/ 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL\n"
    "UNION\n"
    "SELECT CODIGO_EMPRESA, '(' || LTRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
    "  FROM korva_fis.EMPRESA WHERE korva.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
    " ORDER BY 2";

// The list rows live in memory until they are confirmed.
constexpr const char* kSqlInstrucao =
    "SELECT /*PRG#4062*/ 0 SEQUENCIAL_TITULO_RECEBER, RPAD(' ', 30) NUMERO_TITULO, RPAD(' ', 30) NUMERO_TITULO_BANCO,\n"
    "       SYSDATE DATA_VENCIMENTO, 0 VALOR, RPAD(' ', 40) FAVORECIDO, 0 CODIGO_INSTRUCAO_COBRANCA, SYSDATE DATA,\n"
    "       RPAD(' ', 30) USUARIO, RPAD(' ', 30) COMPLEMENTO, RPAD(' ', 40) DESCRICAO_INSTRUCAO,\n"
    "       0 ID_ESPECIE_COBRANCA, RPAD(' ', 1024) OBSERVACAO, 0 SEQUENCIAL_CONTA_CORRENTE\n"
    "  FROM DUAL WHERE 1 = 0";

constexpr const char* kSqlInstrucaoCobranca =
    "SELECT /*PRG#4062*/ CAMPO_MODIFICACAO, DESCRICAO, TIPO_COMPLEMENTO, NVL(POSSUI_COMPLEMENTO, 0) COMPLEMENTO,\n"
    "       korva_fin.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO) PERMISSAO\n"
    "  FROM korva_fin.Instrucao_Cobranca WHERE CODIGO_INSTRUCAO = :CODIGO";

bool Vazio(const std::string& texto) { return Trim(texto).empty(); }

}  // namespace

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent* owner) : TF_Single_Form(owner) {
  SetName("F_Instrucao_Titulo");
  Caption = "Instruções";
  F_Instrucao_Titulo = this;

  b_confirmar = AddToolbarButton(*this, ToolBar1, "b_confirmar", "&Confirmar");
  b_confirmar->OnClick = [this](TObject* s) { b_confirmarClick(s); };

  const auto rotulo = [this](const char* nome, TWinControl* pai, const std::string& texto) {
    TLabel* l = pai == nullptr ? Add<TLabel>(nome) : Add<TLabel>(nome, pai);
    l->Caption = texto;
    return l;
  };
  const auto botao = [this](const char* nome, TWinControl* pai, const char* texto) {
    TButton* b = pai == nullptr ? Add<TButton>(nome) : Add<TButton>(nome, pai);
    b->Caption = texto;
    return b;
  };
  const auto picker = [this](const char* nome, TWinControl* pai, TEdit* edit, bool soHabilitado) {
    TSpeedButton* b = pai == nullptr ? Add<TSpeedButton>(nome) : Add<TSpeedButton>(nome, pai);
    edit->OnKeyDown = [b, soHabilitado](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && (!soHabilitado || b->Enabled)) b->Click();
    };
    return b;
  };

  // Instruction entry.
  rotulo("Label_Instrucao", nullptr, "Ins&trução");
  Edit_Instrucao = Add<TEdit>("Edit_Instrucao");
  Edit_Instrucao->OnExit = [this](TObject* s) { Edit_InstrucaoExit(s); };
  b_instrucao = picker("b_instrucao", nullptr, Edit_Instrucao, true);
  b_instrucao->OnClick = [this](TObject* s) { b_instrucaoClick(s); };
  Lb_Instrucao = rotulo("Lb_Instrucao", nullptr, "< Nenhum >");
  rotulo("Label_Especie", nullptr, "Espécie Co&brança");
  Edit_Especie = Add<TEdit>("Edit_Especie");
  Edit_Especie->OnExit = [this](TObject* s) { Edit_EspecieExit(s); };
  b_especie = picker("b_especie", nullptr, Edit_Especie, true);
  b_especie->OnClick = [this](TObject* s) { b_especieClick(s); };
  Lb_Especie = rotulo("Lb_Especie", nullptr, "< Nenhum >");

  pnlContaCorrente = Add<TPanel>("pnlContaCorrente");
  rotulo("lblContaCorrente", pnlContaCorrente, "Conta Corrente ");
  EdtContaCorrente = Add<TEdit>("EdtContaCorrente", pnlContaCorrente);
  EdtContaCorrente->OnExit = [this](TObject*) { ValidaContaCorrente(false); };
  b_pesquisaContaCorrente = picker("b_pesquisaContaCorrente", pnlContaCorrente, EdtContaCorrente, false);
  b_pesquisaContaCorrente->OnClick = [this](TObject*) { ValidaContaCorrente(true); };
  lblDescricaoContaCorrente = rotulo("lblDescricaoContaCorrente", pnlContaCorrente, "");
  rotulo("lblBanco", pnlContaCorrente, "Banco");
  lblDescricaoBanco = rotulo("lblDescricaoBanco", pnlContaCorrente, "");
  rotulo("lblAgencia", pnlContaCorrente, "Agência");
  lblDescricaoAgencia = rotulo("lblDescricaoAgencia", pnlContaCorrente, "");
  rotulo("lblEmpresaLocal", pnlContaCorrente, "Local ");
  EdtEmpresaLocal = Add<TEdit>("EdtEmpresaLocal", pnlContaCorrente);
  EdtEmpresaLocal->OnExit = [this](TObject*) { ValidaEmpresaLocal(false); };
  b_pesquisaEmpresaLocal = picker("b_pesquisaEmpresaLocal", pnlContaCorrente, EdtEmpresaLocal, false);
  b_pesquisaEmpresaLocal->OnClick = [this](TObject*) { ValidaEmpresaLocal(true); };
  lblDescricaoEmpresaLocal = rotulo("lblDescricaoEmpresaLocal", pnlContaCorrente, "");

  // Title filters.
  GroupBox1 = Add<TGroupBox>("GroupBox1");
  GroupBox1->Caption = " Títulos ";
  rotulo("Label_Empresa", GroupBox1, "E&mpresa");
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  DS_Empresa.SetDataSet(&Q_Empresa);
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", GroupBox1);
  DBLookupComboBox1->ListSource = &DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  CheckBox1 = Add<TCheckBox>("CheckBox1", GroupBox1);
  CheckBox1->Caption = "Período";
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  RadioButton1 = Add<TRadioButton>("RadioButton1", GroupBox1);
  RadioButton1->Caption = "Vencimento";
  RadioButton1->SetChecked(true);
  RadioButton2 = Add<TRadioButton>("RadioButton2", GroupBox1);
  RadioButton2->Caption = "Emissão";
  Label_De = rotulo("Label_De", GroupBox1, "De");
  DateEdit1 = Add<TDateEdit>("DateEdit1", GroupBox1);
  Label_Ate = rotulo("Label_Ate", GroupBox1, "a");
  DateEdit2 = Add<TDateEdit>("DateEdit2", GroupBox1);
  for (TControl* c : std::initializer_list<TControl*>{RadioButton1, RadioButton2, Label_De, DateEdit1, Label_Ate, DateEdit2})
    c->Visible = false;
  CheckBox2 = Add<TCheckBox>("CheckBox2", GroupBox1);
  CheckBox2->Caption = "Todos os Títulos de Pastas Fechadas";
  CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
  cbEspecie = Add<TCheckBox>("cbEspecie", GroupBox1);
  cbEspecie->Caption = "Espécie";
  cbEspecie->OnClick = [this](TObject* s) { cbEspecieClick(s); };
  edEspecie = Add<TEdit>("edEspecie", GroupBox1);
  edEspecie->OnExit = [this](TObject* s) { edEspecieExit(s); };
  SpeedButton1 = picker("SpeedButton1", GroupBox1, edEspecie, true);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  lbEspecie = rotulo("lbEspecie", GroupBox1, "");
  for (TControl* c : std::initializer_list<TControl*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie}) c->Visible = false;
  rotulo("Label_Filtro", GroupBox1, "Filtro");
  ComboBox1 = Add<TComboBox>("ComboBox1", GroupBox1);
  rotulo("Label_Operador", GroupBox1, "Operador");
  ComboBox2 = Add<TComboBox>("ComboBox2", GroupBox1);
  for (const char* operador : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    ComboBox2->Items.Add(operador);
  rotulo("Label_Conteudo", GroupBox1, "Conteúdo");
  Word_Search = Add<TEdit>("Word_Search", GroupBox1);
  Word_Search->CharCase = ecUpperCase;
  RadioMaiuscula = Add<TRadioButton>("RadioMaiuscula", GroupBox1);
  RadioMaiuscula->Caption = "&Maiúsculas";
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = Add<TRadioButton>("RadioMinuscula", GroupBox1);
  RadioMinuscula->Caption = "Mi&núsculas";
  RadioIdentico = Add<TRadioButton>("RadioIdentico", GroupBox1);
  RadioIdentico->Caption = "&Idêntico";
  B_Pesquisa = botao("B_Pesquisa", GroupBox1, "&Pesquisar");
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  SpeedButton2 = botao("SpeedButton2", GroupBox1, "Pesquisar e &Incluir");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  b_seleciona = botao("b_seleciona", GroupBox1, "Selecionar &Todos");
  b_seleciona->OnClick = [this](TObject* s) { b_selecionaClick(s); };

  // Titles.
  Q_Titulo.Name = "Q_Titulo";
  DS_Titulo.SetDataSet(&Q_Titulo);
  Q_Titulo.AfterOpen = [this](data::DataSet& d) {
    if (data::Field* valor = d.FindField("Valor")) valor->DisplayFormat = ",0.00";
    b_adiciona->Enabled = !d.IsEmpty();
  };
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_Titulo);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection, dgMultiSelect};
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("Codigo Empresa", "Empresa", 50);
  DBGrid1->AddColumn("Chave", "Chave", 60);
  DBGrid1->AddColumn("Especie", "Esp.", 40);
  DBGrid1->AddColumn("Numero", "Número", 80);
  DBGrid1->AddColumn("NUMERO_TITULO_BANCO", "No Titulo Banco", 90);
  DBGrid1->AddColumn("Favorecido", "Favorecido", 220);
  DBGrid1->AddColumn("Vencimento", "Vencimento", 80);
  DBGrid1->AddColumn("Valor", "Valor", 80);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaTitulos(c); };

  // The instruction list.
  Q_Instrucao.Name = "Q_Instrucao";
  Q_Instrucao.SQL.SetText(kSqlInstrucao);
  Q_Instrucao.AddField("SEQUENCIAL_TITULO_RECEBER", data::ftFloat);
  Q_Instrucao.AddField("NUMERO_TITULO", data::ftString, 30);
  Q_Instrucao.AddField("NUMERO_TITULO_BANCO", data::ftString, 30);
  Q_Instrucao.AddField("DATA_VENCIMENTO", data::ftDateTime);
  Q_Instrucao.AddField("VALOR", data::ftFloat).DisplayFormat = ",0.00";
  Q_Instrucao.AddField("FAVORECIDO", data::ftString, 40);
  Q_Instrucao.AddField("CODIGO_INSTRUCAO_COBRANCA", data::ftFloat);
  Q_Instrucao.AddField("DATA", data::ftDateTime);
  Q_Instrucao.AddField("USUARIO", data::ftString, 30);
  Q_Instrucao.AddField("COMPLEMENTO", data::ftString, 30);
  Q_Instrucao.AddField("DESCRICAO_INSTRUCAO", data::ftString, 40);
  Q_Instrucao.AddField("ID_ESPECIE_COBRANCA", data::ftFloat);
  Q_Instrucao.AddField("OBSERVACAO", data::ftString, 1024);
  Q_Instrucao.AddField("SEQUENCIAL_CONTA_CORRENTE", data::ftFloat);
  Upd_Instrucao.ModifySQL.SetText("/* inserido para permitir alterar */");
  Upd_Instrucao.InsertSQL.SetText("/* inserido para permitir inserir */");
  Upd_Instrucao.DeleteSQL.SetText("/* inserido para permitir excluir */");
  Q_Instrucao.SetCachedUpdates(true);
  Q_Instrucao.SetUpdateObject(&Upd_Instrucao);
  DS_Instrucao.SetDataSet(&Q_Instrucao);
  GroupBox2 = Add<TGroupBox>("GroupBox2");
  GroupBox2->Caption = "Instruções";
  DBGrid2 = Add<TDBGrid>("DBGrid2", GroupBox2);
  DBGrid2->SetDataSource(&DS_Instrucao);
  DBGrid2->ReadOnly = true;
  DBGrid2->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
  DBGrid2->AddColumn("NUMERO_TITULO", "Número", 80);
  DBGrid2->AddColumn("NUMERO_TITULO_BANCO", "No Título Banco", 90);
  DBGrid2->AddColumn("DATA_VENCIMENTO", "Vencimento", 80);
  DBGrid2->AddColumn("VALOR", "Valor", 80);
  DBGrid2->AddColumn("DESCRICAO_INSTRUCAO", "Instrução", 160);
  DBGrid2->AddColumn("COMPLEMENTO", "Complemento", 90);
  DBGrid2->AddColumn("OBSERVACAO", "Observação", 160);
  Label_Total = rotulo("Label_Total", GroupBox2, "Total");
  Lb_Total = rotulo("Lb_Total", GroupBox2, "0,00");

  b_adiciona = botao("b_adiciona", nullptr, "&Adiciona");
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_remove = botao("b_remove", nullptr, "&Remove");
  b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Adiciona1 = Add<TMenuItem>("Adiciona1", PopupMenu1);
  Adiciona1->Caption = "&Adiciona";
  Adiciona1->ShortCut = TextToShortCut("Ins");
  Adiciona1->OnClick = [this](TObject*) {
    if (b_adiciona->Enabled) b_adiciona->Click();
  };
  Remove1 = Add<TMenuItem>("Remove1", PopupMenu1);
  Remove1->Caption = "&Remove";
  Remove1->ShortCut = TextToShortCut("Ctrl+Del");
  Remove1->OnClick = [this](TObject*) {
    if (b_remove->Enabled) b_remove->Click();
  };
  PopupMenu = PopupMenu1;

  Q_Parametro.Name = "Q_Parametro";
  Q_Parametro.SQL.SetText(
      "SELECT /*PRG#4062*/ CODIGO_INSTRUCAO_COBRANCA FROM korva_fin.parametros WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Auxiliar.Name = "Q_Auxiliar";
  Q_Auxiliar.SQL.SetText(BaseTitulosProjetada());
  Q_Parametros_Financeiro.Name = "Q_Parametros_Financeiro";
  Q_Parametros_Financeiro.SQL.SetText(
      "SELECT /*PRG#4062*/ CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_PARCIAL_DEPOSITO,\n"
      "       INSTRUCAO_INTEGRAL_DEPOSITO, CLASSIFICACAO_SEM_ENVIO, CLASSIFICACAO_COM_ENVIO,\n"
      "       DEVOLUCAO_OUTRA_VENDA_C_ENVIO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO\n"
      "  FROM korva_fin.parametros WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_VerificaInstrucao.Name = "Q_VerificaInstrucao";
  Q_VerificaInstrucao.SQL.SetText(
      "SELECT /*PRG#4062*/ NVL(SUM(TO_NUMBER(I.COMPLEMENTO)), 0) VALOR\n"
      "  FROM korva_fin.instrucao_titulo I, korva_fin.relacionamento_titulo_receber R\n"
      " WHERE I.CODIGO_INSTRUCAO = :CODIGO_INSTRUCAO\n"
      "   AND R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
      "   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
  if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
}

void TF_Instrucao_Titulo::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  sql_anterior_titulo = BaseTitulosProjetada();
  sql_apos_pesquisa = sql_anterior_titulo;
  Q_Titulo.SQL.SetText(sql_anterior_titulo);
  Detalhe = CreateOwned<TF_Instrucao_Titulo_Detalhe>(*this, *this);
  Q_Empresa.Open();
  DBLookupComboBox1->SetKeyValue(Variant(0));
  contaCorrenteSelecionada = std::make_unique<TContaCorrente>();
}

void TF_Instrucao_Titulo::FormDestroy(TObject* Sender) {
  if (Detalhe != nullptr) Detalhe->Free();
  Detalhe = nullptr;
  contaCorrenteSelecionada.reset();
  TF_Single_Form::FormDestroy(Sender);
}

void TF_Instrucao_Titulo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  filtro_pesquisar_incluir.clear();
  pnlContaCorrente->Visible = false;
  LimpaClausulaIn(0);
  LimpaClausulaIn(5);
  Lb_Especie->Caption = "< Nenhum >";
  if (!devolucao) {
    Lb_Instrucao->Caption = "< Nenhum >";
    Q_Titulo.Close();
    Q_Titulo.SQL.SetText(sql_anterior_titulo);
    AbreTitulos(Q_Titulo);
  }
  ComboBox1->Items.Clear();
  if (Q_Titulo.Active())
    for (int i = 0; i < Q_Titulo.FieldCount(); ++i) ComboBox1->Items.Add(Q_Titulo.Fields(i).FieldName());
  if (ComboBox1->Items.Count() > 4) ComboBox1->SetItemIndex(4);
  ComboBox2->SetItemIndex(0);
  Q_Instrucao.Close();
  Q_Instrucao.Open();
  b_remove->Enabled = false;
  b_confirmar->Enabled = false;
  Q_Parametro.Close();
  Q_Parametro.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_Parametro.Open();
  if (devolucao) {
    Q_Parametros_Financeiro.Close();
    Q_Parametros_Financeiro.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
    Q_Parametros_Financeiro.Open();
  }
}

void TF_Instrucao_Titulo::LeInstrucao(std::string& campoModificacao, std::string& tipoComplemento, bool& complemento,
                                      std::string& descricao) {
  const std::string codigo = Trim(Edit_Instrucao->Text());
  if (codigo.empty()) {
    MessageDlg(kInformeInstrucao, mtError, TMsgDlgButtons{mbOK});
    Edit_Instrucao->SetFocus();
    Abort();
  }
  // A code that is not a number names no instruction.
  double numero = 0;
  const bool numerico = TryStrToFloat(codigo, numero);
  data::Query instrucao("Data_Base");
  instrucao.SQL.SetText(kSqlInstrucaoCobranca);
  instrucao.ParamByName("CODIGO").SetAsFloat(numero);
  if (numerico) instrucao.Open();
  if (!numerico || instrucao.IsEmpty()) {
    MessageDlg("Instrução cobrança inválida !", mtError, TMsgDlgButtons{mbOK});
    Edit_Instrucao->SetFocus();
    Abort();
  }
  descricao = instrucao.FieldByName("DESCRICAO").AsString();
  if (instrucao.FieldByName("PERMISSAO").AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: \"" + UsuarioAtual() +
                   "\", não tem permissão na instrução de cobrança: \"" + descricao + "\".  Por favor, verifique",
               mtInformation, TMsgDlgButtons{mbOK});
    Abort();
  }
  campoModificacao = instrucao.FieldByName("CAMPO_MODIFICACAO").AsString();
  tipoComplemento = instrucao.FieldByName("TIPO_COMPLEMENTO").AsString();
  complemento = instrucao.FieldByName("COMPLEMENTO").AsInteger() == 1;
}

void TF_Instrucao_Titulo::LimpaEspecie() {
  Edit_Especie->Enabled = false;
  b_especie->Enabled = false;
  LimpaEspecieConta();
}

void TF_Instrucao_Titulo::LimpaEspecieConta() {
  Edit_Especie->SetText("");
  Lb_Especie->Caption = "";
  EdtEmpresaLocal->SetText("");
  EdtContaCorrente->SetText("");
  lblDescricaoEmpresaLocal->Caption = "";
  lblDescricaoContaCorrente->Caption = "";
  lblDescricaoBanco->Caption = "";
  lblDescricaoAgencia->Caption = "";
  contaCorrenteSelecionada->limpaDados();
  pnlContaCorrente->Visible = false;
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit(TObject* /*Sender*/) {
  Lb_Instrucao->Caption = "< Nenhum >";
  if (Vazio(Edit_Instrucao->Text())) return;
  std::string campoModificacao, tipoComplemento, descricao;
  bool complemento = false;
  LeInstrucao(campoModificacao, tipoComplemento, complemento, descricao);
  Lb_Instrucao->Caption = descricao;
  if (campoModificacao == "I") {
    Edit_Especie->Enabled = true;
    b_especie->Enabled = true;
    Edit_Especie->SetFocus();
    return;
  }
  LimpaEspecie();
  if (ComboBox1->Enabled && ComboBox1->CanFocus()) ComboBox1->SetFocus();
}

void TF_Instrucao_Titulo::Edit_EspecieExit(TObject* /*Sender*/) {
  // A locked species (the instruction does not change it) has nothing to check.
  if (!Edit_Especie->Enabled) return;
  if (Vazio(Edit_Especie->Text())) {
    MessageDlg("É necessário selecionar uma Espécie Cobrança!", mtWarning, TMsgDlgButtons{mbOK});
    Abort();
  }
  data::Query especie("Data_Base");
  especie.SQL.SetText(
      "SELECT /*PRG#4062*/ DESCRICAO, TIPO FROM korva_fin.Especie_Cobranca WHERE ID_ESPECIE_COBRANCA = :ID");
  especie.ParamByName("ID").SetAsFloat(StrToFloat(Trim(Edit_Especie->Text())));
  especie.Open();
  pnlContaCorrente->Visible = false;
  if (!especie.IsEmpty() && especie.FieldByName("TIPO").AsString() == "CO") pnlContaCorrente->Visible = true;
  Lb_Especie->Caption = especie.IsEmpty() ? "" : especie.FieldByName("DESCRICAO").AsString();
  if (devolucao) PresetInstrucaoDevolucao();
}

void TF_Instrucao_Titulo::edEspecieExit(TObject* /*Sender*/) {
  const std::string codigo = Trim(edEspecie->Text());
  const Variant descricao =
      codigo.empty() ? Variant::Null() : BuscaValor("korva_fin.especie_titulo", "DESCRICAO", "CODIGO_ESPECIE", "", Variant(codigo));
  lbEspecie->Caption = descricao.IsNull() ? "" : descricao.AsString();
}

void TF_Instrucao_Titulo::b_instrucaoClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  std::string sql =
      "SELECT /*PRG#4062*/ UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO \"Código\"\n"
      "  FROM korva_fin.instrucao_cobranca\n"
      " WHERE korva_fin.pkg_instrucao_cobranca.permissao_usuario(CODIGO_INSTRUCAO) = 1";
  WrappedSearchDialog::ValoresPesquisa valores;
  if (Q_Parametro.Active() && !Q_Parametro.IsEmpty() && !Q_Parametro.FieldByName("CODIGO_INSTRUCAO_COBRANCA").IsNull()) {
    sql += "\n   AND CODIGO_INSTRUCAO <= :CODIGO_MAXIMO";
    valores.emplace_back("CODIGO_MAXIMO", Q_Parametro.FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsVariant());
  }
  const Variant codigo = F_PesquisaGlobal2->Open(sql, valores, 2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  Edit_Instrucao->SetText(codigo.AsString());
  Edit_InstrucaoExit(Edit_Instrucao);
}

void TF_Instrucao_Titulo::b_especieClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant especie = F_PesquisaGlobal2->Open(
      "SELECT /*PRG#4062*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM korva_fin.ESPECIE_COBRANCA", 1, 2,
      1, pgWordSearch);
  if (especie.IsNull()) return;
  Edit_Especie->SetText(especie.AsString());
  Edit_EspecieExit(Edit_Especie);
}

void TF_Instrucao_Titulo::SpeedButton1Click(TObject* /*Sender*/) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT /*PRG#4062*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM korva_fin.especie_titulo");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  edEspecie->SetText(codigo.AsString());
  edEspecieExit(edEspecie);
}

void TF_Instrucao_Titulo::ValidaEmpresaLocal(bool pesquisa) {
  if (pesquisa && b_pesquisaEmpresaLocal->Enabled) {
    if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
    const Variant codigo = F_PesquisaGlobal2->Open(
        "SELECT /*PRG#4062*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM korva_fis.empresa\n"
        " ORDER BY CODIGO_EMPRESA",
        1, 2, 1, pgWordSearch);
    if (!codigo.IsNull()) EdtEmpresaLocal->SetText(codigo.AsString());
  }
  const std::string codigo = Trim(EdtEmpresaLocal->Text());
  if (codigo.empty()) return;
  const Variant razao =
      BuscaValor("korva_fis.empresa", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant(StrToFloat(codigo)));
  if (!razao.IsNull()) {
    lblDescricaoEmpresaLocal->Caption = razao.AsString();
    if (!devolucao) B_PesquisaClick(B_Pesquisa);
    return;
  }
  MessageBox("Empresa Local não cadastrada!", kCaptionAtencao, MB_OK + MB_ICONWARNING);
  lblDescricaoEmpresaLocal->Caption = "";
  EdtEmpresaLocal->SetFocus();
}

bool TF_Instrucao_Titulo::ValidaContaCorrente(bool pesquisa) {
  const auto aviso = [](const char* texto, int icone) { MessageBox(texto, kCaptionAtencao, MB_OK + icone); };
  const std::string especie = Trim(Edit_Especie->Text());
  if (especie.empty()) {
    aviso("Informe a Epécie de Cobrança!", MB_ICONWARNING);
    Edit_Especie->SetFocus();
    return false;
  }
  const Variant banco = BuscaValor("korva_fin.especie_cobranca", "NVL(CODIGO_BANCO, -1)", "ID_ESPECIE_COBRANCA", "",
                                   Variant(StrToFloat(especie)));
  if (banco.IsNull()) {
    aviso("Espécie de Cobrança não cadastrada!", MB_ICONWARNING);
    return false;
  }
  if (banco.AsDouble() < 0) {
    aviso("Banco não informado na Epécie de Cobrança!", MB_ICONWARNING);
    return false;
  }
  const std::string local = Trim(EdtEmpresaLocal->Text());
  if (local.empty()) {
    aviso("Informe a Empresa Local!", MB_ICONINFORMATION);
    return false;
  }
  const std::string candidatas =
      "SELECT /*PRG#4062*/ CC.NUMERO_CONTA \"Número\", CC.NOME \"Descrição\", B.CODIGO_BANCO \"Banco\",\n"
      "       B.NOME \"Nome Banco\", A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\",\n"
      "       CC.SEQUENCIAL_CONTA_CORRENTE \"Chave\"\n"
      "  FROM korva_fin.conta_corrente CC, korva_fin.agencia A, korva_fin.banco B\n"
      " WHERE A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
      "   AND B.CODIGO_BANCO = :CODIGO_BANCO\n"
      "   AND (CC.CODIGO_EMPRESA = :EMPRESA_LOCAL\n"
      "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F\n"
      "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_LOCAL))\n";
  const WrappedSearchDialog::ValoresPesquisa valores = {{"CODIGO_BANCO", banco},
                                                        {"EMPRESA_LOCAL", Variant(StrToFloat(local))}};
  const auto escolhe = [&](const std::string& sql, const WrappedSearchDialog::ValoresPesquisa& v) {
    if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
    const Variant chave = F_PesquisaGlobal2->Open(sql + " ORDER BY 3, 1", v, 7, 1, 1, pgWordSearch);
    return chave.IsNull() ? 0.0 : chave.AsDouble();
  };
  double chave = 0;
  if (pesquisa && b_pesquisaContaCorrente->Enabled) chave = escolhe(candidatas, valores);
  const std::string numero = Trim(EdtContaCorrente->Text());
  if (!numero.empty() || pesquisa) {
    const std::string filtradas = candidatas +
                                  "   AND (CC.NUMERO_CONTA = :NUMERO OR :NUMERO_ZERO = 0)\n"
                                  "   AND (CC.SEQUENCIAL_CONTA_CORRENTE = :CHAVE OR :CHAVE = 0)\n";
    WrappedSearchDialog::ValoresPesquisa v = valores;
    const bool qualquerNumero = pesquisa || numero.empty();
    v.emplace_back("NUMERO", Variant(numero));
    v.emplace_back("NUMERO_ZERO", Variant(qualquerNumero ? 0 : 1));
    v.emplace_back("CHAVE", Variant(chave));
    data::Query contas("Data_Base");
    contas.SQL.SetText(filtradas);
    for (const auto& [nome, valor] : v) contas.ParamByName(nome).SetValue(valor);
    contas.Open();
    if (contas.IsEmpty()) {
      lblDescricaoContaCorrente->Caption = "";
      lblDescricaoBanco->Caption = "";
      lblDescricaoAgencia->Caption = "";
      aviso("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", MB_ICONWARNING);
      EdtContaCorrente->SetFocus();
      return false;
    }
    contas.Last();
    if (contas.RecordCount() == 1) {
      chave = contas.FieldByName("Chave").AsFloat();
    } else {
      chave = escolhe(filtradas, v);
    }
  } else {
    aviso("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de Espécie de "
          "Cobrança.",
          MB_ICONWARNING);
    EdtContaCorrente->SetFocus();
    return false;
  }
  contaCorrenteSelecionada->carregaDados(chave);
  if (contaCorrenteSelecionada->getSequencialContaCorrente() <= 0) return false;
  const TContaCorrente& conta = *contaCorrenteSelecionada;
  lblDescricaoContaCorrente->Caption = conta.descricaoConta;
  lblDescricaoBanco->Caption = FormatFloat("0", conta.codigoBanco) + " - " + conta.nomeBanco;
  lblDescricaoAgencia->Caption = conta.codigoAgencia + " - " + conta.nomeAgencia;
  EdtContaCorrente->SetText(conta.numeroConta);
  return true;
}

void MostraInstrucaoTituloDevolucao(TComponent& owner, const DevolucaoInstrucao& devolucao) {
  Owned<TF_Instrucao_Titulo> tela(CreateOwned<TF_Instrucao_Titulo>(owner));
  tela->AbreDevolucao(devolucao);
  tela->ShowModal();
}

}  // namespace korva
