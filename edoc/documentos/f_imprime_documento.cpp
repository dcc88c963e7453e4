/*
 * Lets the user pick a document model, fills a group box with one input row per parameter of that
 * model, and previews or prints the result. Leaving the model field drives the first half: the old
 * controls and queries go, the new model is checked against the user's groups and its controls are
 * built. Either button then loads the model's row into Q_Reports, which stays open while the
 * queries are created, given the controls' values and handed to a report template or to the word
 * processor. The control names tie everything together, since they match the parameter names in
 * the SQL.
 */
#include "edoc/documentos/f_imprime_documento.h"

#include <filesystem>
#include <fstream>

#include "edoc/documentos/relatorio_modelo.h"
#include "frame/host/host_script.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/print/print_queue.h"
#include "platform/print/printers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

constexpr int kAlturaLinha = 25;
// Extra height for a list row, on top of kAlturaLinha: the group box grows by 25 + 28 = 53 for a
// memo 50 high.
constexpr int kAlturaLista = 28;
constexpr int kAlturaVazia = 25;
constexpr int kAlturaForm = 145;
constexpr int kAlturaTela = 768;

// The stored usuario.usuario is the LIKE pattern and the database user is the text tested, so a
// row holding "JO%" admits JOAO and JORGE, and a row holding "%" admits everyone. edtDocumentoExit
// repeats the same condition for typed codes; change both together, or a model could be listed and
// then refused.
constexpr const char* kVisibilidade =
    "  FROM korva.modelo_documento modelo,\n"
    "       korva.grupo_documento_pasta pasta,\n"
    "       korva.grupo_documento_usuario usuario\n"
    " WHERE pasta.id_grupo_documento_pasta = modelo.id_grupo_documento_pasta\n"
    "   AND usuario.id_grupo_documento = pasta.id_grupo_documento\n"
    "   AND TRIM(USER) LIKE usuario.usuario\n";

void Posiciona(TControl* controle, int left, int top, int width, int height) {
  controle->Left = left;
  controle->Top = top;
  controle->Width = width;
  controle->Height = height;
}

// A message box with the forms' own title.
constexpr unsigned kAviso = MB_ICONWARNING;
constexpr unsigned kErro = MB_ICONERROR;
constexpr unsigned kInformacao = MB_ICONINFORMATION;

int Mensagem(const std::string& texto, unsigned icone, const char* titulo = kTituloAdvertencia) {
  return MessageBox(texto, titulo, MB_OK | icone);
}

std::string Texto(const data::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }

}  // namespace

KORVA_REGISTER_FORM(TF_ImprimeDocumento);

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* owner) : TF_Print_Form5(owner) {
  Caption = "Impressão de Documentos";
  SetName("F_ImprimeDocumento");
  siLang_F_Print_Form5.AddCaption("", {"Impressão de Documentos"});
  Height = kAlturaForm;
  lblModelo = Add<TLabel>("lblModelo");
  lblModelo->Caption = "Modelo";
  edtDocumento = Add<TEdit>("edtDocumento");
  edtDocumento->OnEnter = [this](TObject* s) { edtDocumentoEnter(s); };
  edtDocumento->OnChange = [this](TObject* s) { edtDocumentoChange(s); };
  edtDocumento->OnExit = [this](TObject* s) { edtDocumentoExit(s); };
  // Tab and Enter load the model at once. If focus then leaves the field, OnExit calls the same
  // handler again, and its comparison with AntigoDocumento makes the second call do nothing.
  edtDocumento->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_TAB || key == VK_RETURN) edtDocumentoExit(s);
  };
  btnDocumento = Add<TSpeedButton>("btnDocumento");
  btnDocumento->OnClick = [this](TObject* s) { btnDocumentoClick(s); };
  lblDocumento = Add<TLabel>("lblDocumento");
  lblDocumento->Caption = "<Nenhum>";
  lblDocumento->Font.Color = clNavy;
  lblDocumento->Font.Style += fsBold;
  gbParametros = Add<TGroupBox>("gbParametros");
  gbParametros->Caption = "Parâmetros";
  gbParametros->Align = alBottom;
  gbParametros->Height = kAlturaVazia;
  gbParametros->OnEnter = [this](TObject*) { SelectNext(gbParametros, true, true); };
  Q_Reports.Name = "Q_Reports";
  Q_Reports.SQL.SetText("SELECT * FROM korva.modelo_documento WHERE id_modelo_documento = :ID_MODELO_DOCUMENTO");
  DiretorioTemp = os::TempFolder();
  // The emptiness test must come first, because back() on an empty string is undefined. File names
  // are later built on this folder and rely on the closing slash.
  if (DiretorioTemp.empty() || DiretorioTemp.back() != '/') DiretorioTemp += '/';
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() {
  // The global is cleared only when it points at this instance, so destroying a second form leaves
  // the registered one reachable.
  if (F_ImprimeDocumento == this) F_ImprimeDocumento = nullptr;
}

// Blank or non-numeric text gives 0 rather than an exception, so callers can use it with any
// content in the field.
double TF_ImprimeDocumento::Modelo() const { return StrToFloatDef(Trim(edtDocumento->Text()), 0); }

// --- choosing a model ---

void TF_ImprimeDocumento::btnDocumentoClick(TObject* /*Sender*/) {
  if (edtDocumento->CanFocus()) edtDocumento->SetFocus();
  // The search form is shared and may not have been created; the exception stops here, before the
  // current model is touched.
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant escolhido = F_PesquisaGlobal5->Open(
      std::string("SELECT MODELO.ID_MODELO_DOCUMENTO \"Código\", MODELO.DESCRICAO \"Descrição\"\n") + kVisibilidade, 1,
      1, 2, pgWordSearch);
  if (escolhido.IsNull()) return;
  edtDocumento->SetText(escolhido.AsString());
  // Setting the text does not move the focus, so OnExit would not fire by itself; the call loads
  // the chosen model straight away.
  edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoEnter(TObject* /*Sender*/) { NovoDocumento.clear(); }

void TF_ImprimeDocumento::edtDocumentoChange(TObject* /*Sender*/) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoExit(TObject* /*Sender*/) {
  // Read again from the field because entering it clears NovoDocumento. Without this, entering and
  // leaving with no edit would compare an empty string with the current code and throw away the
  // parameters already filled in.
  NovoDocumento = edtDocumento->Text();
  if (NovoDocumento == AntigoDocumento) return;
  // What belongs to the previous model goes before the new code is looked up, so a refused or
  // blank code leaves no queries, word-processor documents or controls of the old one behind.
  RemoveConsultas(StrToFloatDef(Trim(AntigoDocumento), 0));
  FechaEditores();
  AntigoDocumento = NovoDocumento;
  DestroiParametros();
  if (Trim(NovoDocumento).empty()) return;
  const Variant descricao = BuscaValor("korva.modelo_documento modelo", "modelo.descricao", "modelo.id_modelo_documento",
                                       "modelo.id_grupo_documento_pasta IN (SELECT pasta.id_grupo_documento_pasta "
                                       "FROM korva.grupo_documento_pasta pasta, korva.grupo_documento_usuario usuario "
                                       "WHERE usuario.id_grupo_documento = pasta.id_grupo_documento "
                                       "AND TRIM(USER) LIKE usuario.usuario)",
                                       Variant(Trim(NovoDocumento)));
  if (descricao.IsNull()) {
    MessageDlg("Atenção! Documento não localizado. Por favor verifique.", mtWarning, {mbOK});
    // Abort raises a silent exception, the message having been shown already. It also stops the
    // callers, so CarregaSemTela does not go on to fill in parameters for a model the user may not
    // see.
    Abort();
  }
  lblDocumento->Caption = descricao.AsString();
  CriaParametros(Modelo());
}

// --- parameter controls ---

void TF_ImprimeDocumento::CriaParametros(double modelo) {
  // Internal parameters are filtered out and get no control. Rows follow ORDEM, and y is the top
  // of the current row within the group box, before the 25 pixels left for its caption.
  data::Query parametros;
  parametros.SQL.SetText(
      "SELECT * FROM korva.modelo_documento_parametro WHERE id_modelo_documento = :modelo "
      "AND NVL(parametro_interno, 0) = 0 ORDER BY ordem");
  parametros.ParamByName("modelo").SetAsFloat(modelo);
  parametros.Open();
  int y = 0;
  // The group box grows for every row, but the form stops at 768 - 70 = 698. From 145, 22 plain
  // rows bring it to 695; the 23rd would need 720, so the form keeps its height.
  const auto cresce = [this](int altura) {
    gbParametros->Height = gbParametros->Height + altura;
    if (Height + altura <= kAlturaTela - 70) Height = Height + altura;
  };
  for (; !parametros.Eof(); parametros.Next()) {
    const std::string nome = Texto(parametros, "NOME");
    const std::string tipo = UpperCase(Texto(parametros, "TIPO"));
    const int tamanho = parametros.FieldByName("TAMANHO").AsInteger();
    cresce(kAlturaLinha);
    TLabel* rotulo = Add<TLabel>("lbl" + nome, gbParametros);
    rotulo->Caption = Texto(parametros, "LABEL");
    rotulo->Alignment = taRightJustify;
    Posiciona(rotulo, 2, y + 28, 100, 13);
    parametros_.push_back(rotulo);
    TWinControl* controle = nullptr;
    const bool lista = tipo == "LISTA DE VALORES";
    if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
      // The control bears the parameter's own name, while its companions add "lbl", "psq" or
      // "lblPsq" in front. ControleParametro, the search handlers and AtribuiParametros find them
      // by these names, so the prefixes cannot change in one place alone.
      TEdit* edit = Add<TEdit>(nome, gbParametros);
      edit->SetText(Texto(parametros, "VALOR_DEFAULT"));
      controle = edit;
    } else if (tipo == "DATA") {
      TDateEdit* data = Add<TDateEdit>(nome, gbParametros);
      // A date starts at today; VALOR_DEFAULT is not read for this control.
      data->SetDate(Date());
      controle = data;
    } else if (lista) {
      TMemo* memo = Add<TMemo>(nome, gbParametros);
      memo->Height = 50;
      memo->Hint = "Pressione Ctrl+ENTER para adicionar itens";
      controle = memo;
    }
    // A TIPO outside the four known ones leaves controle null: the row shows its label and takes
    // up its height, but has no input.
    if (controle != nullptr) {
      Posiciona(controle, 104, y + 25, tamanho, lista ? 50 : 21);
      // For a list, this Tag is the IN-list key under which AtribuiParametros stores its lines.
      // Two lists of one model therefore need different ORDEM values, or the later one clears what
      // the earlier one wrote.
      controle->Tag = parametros.FieldByName("ORDEM").AsInteger();
      parametros_.push_back(controle);
    }
    if (lista) cresce(kAlturaLista);
    if (parametros.FieldByName("PESQUISA_DESCRICAO").AsInteger() == 1) {
      TSpeedButton* pesquisa = Add<TSpeedButton>("psq" + nome, gbParametros);
      // TAMANHO is the input's width in pixels, and the rest of the row is placed from it: with
      // 80, the button starts at 186 and the description at 211.
      Posiciona(pesquisa, 104 + tamanho + 2, y + 25, 23, 22);
      parametros_.push_back(pesquisa);
      if (lista) {
        pesquisa->OnClick = [this](TObject* s) { PesquisaListaClick(s); };
        if (controle != nullptr)
          controle->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ParametroListaKeyDown(s, k, sh); };
      } else {
        TLabel* descricao = Add<TLabel>("lblPsq" + nome, gbParametros);
        descricao->Font.Color = clNavy;
        descricao->Font.Style += fsBold;
        Posiciona(descricao, 104 + tamanho + 27, y + 28, 100, 13);
        parametros_.push_back(descricao);
        pesquisa->OnClick = [this](TObject* s) { PesquisaParametroClick(s); };
        if (auto* edit = dynamic_cast<TEdit*>(controle)) {
          edit->OnExit = [this](TObject* s) { ParametroExit(s); };
          edit->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ParametroKeyDown(s, k, sh); };
        }
      }
    }
    // The step matches the input's height: after a list at y = 0, whose memo spans 25 to 75, the
    // next input starts at 50 + 25 = 75.
    y += lista ? 50 : kAlturaLinha;
  }
}

void TF_ImprimeDocumento::DestroiParametros() {
  // Freed in reverse order of creation, and the vector is emptied at once so that no later name
  // search meets a freed control. The heights go back to the values the constructor set, from
  // which CriaParametros grows them again.
  for (auto it = parametros_.rbegin(); it != parametros_.rend(); ++it) (*it)->Free();
  parametros_.clear();
  gbParametros->Height = kAlturaVazia;
  Height = kAlturaForm;
  lblDocumento->Caption = "<Nenhum>";
}

TControl* TF_ImprimeDocumento::ControleParametro(const std::string& nome) const {
  // Names are compared without regard to case, and null is returned for an unknown name. Callers
  // pass the result to dynamic_cast, which turns that null into a plain "not this kind of
  // control".
  for (TComponent* componente : parametros_)
    if (SameText(componente->Name(), nome)) return dynamic_cast<TControl*>(componente);
  return nullptr;
}

// --- lookups ---

std::string TF_ImprimeDocumento::ComandoPesquisaParametro(double modelo, const std::string& parametro) {
  data::Query comando;
  comando.SQL.SetText(
      "SELECT q.comando_sql FROM korva.modelo_documento_query q, korva.modelo_documento_parametro p "
      "WHERE q.id_modelo_documento_query = p.id_modelo_documento_query AND UPPER(p.nome) = UPPER(:parametro) "
      "AND p.id_modelo_documento = :modelo");
  comando.ParamByName("parametro").SetAsString(parametro);
  comando.ParamByName("modelo").SetAsFloat(modelo);
  comando.Open();
  // An empty string means that the parameter is not linked to a search query.
  return comando.IsEmpty() ? "" : Texto(comando, "COMANDO_SQL");
}

void TF_ImprimeDocumento::PesquisaParametroClick(TObject* Sender) {
  // Drops the three letters of "psq" to get back the parameter's name: "psqCLIENTE" gives
  // "CLIENTE".
  const std::string nome = dynamic_cast<TComponent*>(Sender)->Name().substr(3);
  auto* edit = dynamic_cast<TEdit*>(ControleParametro(nome));
  if (edit == nullptr) return;
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant escolhido = F_PesquisaGlobal5->Open(ComandoPesquisaParametro(Modelo(), nome), 1, 1, 2, pgWordSearch);
  if (!escolhido.IsNull()) {
    edit->SetText(escolhido.AsString());
    // Called directly so that the description follows the chosen code, as it would if the user had
    // typed it and left the field.
    ParametroExit(edit);
  }
  if (edit->CanFocus()) edit->SetFocus();
}

void TF_ImprimeDocumento::ParametroExit(TObject* Sender) {
  auto* edit = dynamic_cast<TEdit*>(Sender);
  auto* descricao = dynamic_cast<TLabel*>(ControleParametro("lblPsq" + edit->Name()));
  if (descricao == nullptr) return;
  if (Trim(edit->Text()).empty()) {
    descricao->Caption.clear();
    return;
  }
  const std::string sql = ComandoPesquisaParametro(Modelo(), edit->Name());
  // Opened first just to learn the name of the lookup's first column, which holds the code. The
  // quotes around it in the next query keep aliases with accents or mixed case valid.
  data::Query colunas;
  colunas.SQL.SetText(sql);
  colunas.Open();
  const std::string primeira = colunas.Fields(0).FieldName();
  colunas.Close();
  data::Query busca;
  // The code is compared as text, so a numeric column holding 7 is found by "7" but not by "07".
  // The second column supplies the description; no match, or a single column, leaves it blank.
  busca.SQL.SetText("SELECT * FROM (" + sql + ") WHERE to_char(\"" + primeira + "\") = :codigo");
  busca.ParamByName("codigo").SetAsString(edit->Text());
  busca.Open();
  descricao->Caption = busca.IsEmpty() || busca.FieldCount() < 2 ? "" : busca.Fields(1).AsString();
}

void TF_ImprimeDocumento::ParametroKeyDown(TObject* Sender, Word& Key, TShiftState /*Shift*/) {
  if (Key != VK_F3) return;
  // F3 acts as a click on the parameter's search button, found by name; without such a button the
  // key does nothing.
  if (TControl* botao = ControleParametro("psq" + dynamic_cast<TComponent*>(Sender)->Name())) botao->Click();
}

void TF_ImprimeDocumento::ParametroListaKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  ParametroKeyDown(Sender, Key, Shift);
}

void TF_ImprimeDocumento::PesquisaListaClick(TObject* Sender) {
  const std::string nome = dynamic_cast<TComponent*>(Sender)->Name().substr(3);
  auto* lista = dynamic_cast<TMemo*>(ControleParametro(nome));
  if (lista == nullptr) return;
  const std::string sql = ComandoPesquisaParametro(Modelo(), nome);
  TF_PesquisaGlobal5::ValoresPesquisa valores;
  // Gathers values for the parameters that the search SQL itself names, so one parameter's search
  // can depend on another's input. The name must appear after the colon in the same letter case. A
  // list contributes its first line, or an empty string when it has none.
  for (TComponent* componente : parametros_) {
    if (sql.find(":" + componente->Name()) == std::string::npos) continue;
    if (auto* edit = dynamic_cast<TDateEdit*>(componente))
      valores.push_back({componente->Name(), Variant::FromDate(edit->Date())});
    else if (auto* memo = dynamic_cast<TMemo*>(componente))
      valores.push_back({componente->Name(), Variant(memo->Lines.Count() > 0 ? memo->Lines[0] : std::string())});
    else if (auto* texto = dynamic_cast<TEdit*>(componente))
      valores.push_back({componente->Name(), Variant(texto->Text())});
  }
  // Wanted here for the IN-lists: even when no model query exists, the call rewrites them from the
  // memos, so a search that reads them sees the current lines.
  AtribuiParametros("D", -1);
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "", valores);
  if (!escolhido.IsNull()) lista->Lines.Add(escolhido.AsString());
  if (lista->CanFocus()) lista->SetFocus();
}

// --- the model's queries ---

data::Query* TF_ImprimeDocumento::Consulta(const std::string& nome) {
  auto encontrada = consultas_.find("RBqry_" + UpperCase(nome));
  return encontrada == consultas_.end() ? nullptr : encontrada->second.get();
}

void TF_ImprimeDocumento::CriaConsultas(const std::string& tipo, double modelo) {
  data::Query queries;
  queries.SQL.SetText(
      "SELECT * FROM korva.modelo_documento_query WHERE id_modelo_documento = :modelo AND NVL(pesquisa, 0) = 0 "
      "ORDER BY id_query_master NULLS FIRST");
  queries.ParamByName("modelo").SetAsFloat(modelo);
  queries.Open();
  data::Query parametros;
  parametros.SQL.SetText("SELECT * FROM korva.modelo_documento_parametro WHERE id_modelo_documento = :modelo");
  parametros.ParamByName("modelo").SetAsFloat(modelo);
  parametros.Open();
  for (; !queries.Eof(); queries.Next()) {
    // Names are stored in upper case because Consulta upper-cases what it is asked for; both sides
    // must keep to this for the lookup to succeed.
    const std::string nome = UpperCase(Texto(queries, "NOME"));
    auto consulta = std::make_unique<data::Query>("Data_Base");
    consulta->Name = "RBqry_" + nome;
    // Only report models need pipelines. Each is built on the query object itself, whose address
    // stays the same when the unique_ptr moves into the map below.
    if (tipo == "R") pipelines_.push_back(PipelineModelo(Texto(queries, "NOME"), *consulta));
    consulta->SQL.SetText(Texto(queries, "COMANDO_SQL"));
    try {
      // The parameter cursor is shared by all the queries, so it is rewound for each one.
      // Parameters that the SQL does not mention are skipped.
      for (parametros.First(); !parametros.Eof(); parametros.Next()) {
        data::Param* param = consulta->GetParams().FindParam(UpperCase(Texto(parametros, "NOME")));
        if (param == nullptr) continue;
        const std::string tipoParametro = Texto(parametros, "TIPO");
        if (tipoParametro == "Caracter") param->SetDataType(data::ftString);
        else if (tipoParametro == "Numérico") param->SetDataType(data::ftFloat);
        else if (tipoParametro == "Data") param->SetDataType(data::ftDateTime);
        // An internal parameter gets its data type here but not its default value.
        if (parametros.FieldByName("PARAMETRO_INTERNO").AsInteger() == 0)
          param->SetValue(parametros.FieldByName("VALOR_DEFAULT").Value());
      }
    } catch (const Exception&) {
      // A parameter that cannot take its default ends this query's matching; the user's values
      // are bound before the query opens.
    }
    // Must come before the move on the next line, after which consulta is null and the data source
    // would be tied to nothing.
    fontes_["RBds_" + nome] = std::make_unique<data::DataSource>(consulta.get());
    consultas_["RBqry_" + nome] = std::move(consulta);
  }
}

void TF_ImprimeDocumento::AtribuiParametros(const std::string& /*tipo*/, double /*modelo*/) {
  // Both arguments are ignored: this works on whatever queries exist. Each is closed first, so
  // that its next opening runs with the new values instead of keeping rows fetched with the old
  // ones.
  for (auto& [nome, consulta] : consultas_) {
    consulta->Close();
    for (TComponent* componente : parametros_) {
      data::Param* param = consulta->GetParams().FindParam(UpperCase(componente->Name()));
      if (param == nullptr || dynamic_cast<TLabel*>(componente) != nullptr) continue;
      // A date travels as a date only if CriaConsultas typed the parameter as date-time.
      if (auto* data = dynamic_cast<TDateEdit*>(componente); data != nullptr && param->DataType() == data::ftDateTime)
        param->SetValue(Variant::FromDate(data->Date()));
      else if (auto* controle = dynamic_cast<TCustomEdit*>(componente))
        param->SetAsString(controle->Text());
    }
  }
  for (TComponent* componente : parametros_) {
    auto* lista = dynamic_cast<TMemo*>(componente);
    if (lista == nullptr) continue;
    const int chave = static_cast<int>(lista->Tag);
    // The key is emptied before its lines are inserted, so running twice does not double the
    // values, and an empty memo leaves an empty list.
    LimpaClausulaIn(chave);
    for (int i = 0; i < lista->Lines.Count(); ++i) InsereClausulaIn(chave, Variant(lista->Lines[i]));
  }
}

void TF_ImprimeDocumento::RemoveConsultas(double /*modelo*/) {
  // Pipelines and data sources were built on the queries, so they go before them. The model number
  // is ignored, and calling this with nothing created is harmless.
  pipelines_.clear();
  fontes_.clear();
  consultas_.clear();
}

// --- report models ---

void TF_ImprimeDocumento::NovoRelatorio() { CurrentReport = std::make_unique<print::Report>(); }

void TF_ImprimeDocumento::PreparaRelatorio(double modelo) {
  // Clears leftovers first, since CriaConsultas appends to pipelines_. The template loader needs
  // the pipelines to exist, and the user's values are bound last, which also closes any query
  // opened while loading.
  RemoveConsultas(modelo);
  NovoRelatorio();
  CriaConsultas("R", modelo);
  print::LoadReportTemplate(Texto(Q_Reports, "DESCRICAO"), Texto(Q_Reports, "MODELO"), pipelines_, *CurrentReport);
  AtribuiParametros("R", modelo);
}

void TF_ImprimeDocumento::VisualizaRelatorio(double modelo) {
  PreparaRelatorio(modelo);
  VisualizaRelatorioModelo(*this, *CurrentReport);
}

void TF_ImprimeDocumento::ImprimeRelatorio(double modelo) {
  PreparaRelatorio(modelo);
  // The report is prepared before the dialog appears; cancelling prints nothing, and Produz then
  // removes the queries.
  if (!PrintDialog1->Execute()) return;
  ImprimeRelatorioModelo(*CurrentReport, print::Printer().CurrentPrinterName(),
                         PrintDialog1->Copies <= 0 ? 1 : PrintDialog1->Copies);
}

// --- previewing and printing ---

void TF_ImprimeDocumento::B_VisualizaClick(TObject* Sender) { Produz(Sender); }

void TF_ImprimeDocumento::B_ImprimeClick(TObject* Sender) { Produz(Sender); }

void TF_ImprimeDocumento::Produz(TObject* Sender) {
  if (Trim(edtDocumento->Text()).empty()) {
    Mensagem("Informe um modelo antes !!!", kAviso);
    return;
  }
  try {
    Q_Reports.Close();
    Q_Reports.ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(Modelo());
    Q_Reports.Open();
  } catch (const Exception&) {
    // A failed read is closed and falls into the same message as a model that was not found.
    // Non-numeric text ends there too when no model is numbered 0, since Modelo() turns it into 0.
    Q_Reports.Close();
  }
  if (!Q_Reports.Active() || Q_Reports.IsEmpty()) {
    Mensagem("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", kErro);
    return;
  }
  const bool relatorio = Texto(Q_Reports, "TIPO") == "R";
  // The model's components go whatever happens to the document.
  struct Remove {
    TF_ImprimeDocumento& form;
    ~Remove() { form.RemoveConsultas(form.Modelo()); }
  } remove{*this};
  if (relatorio) {
    // Sender alone decides: B_Visualiza previews, and any other value, null included, prints.
    if (Sender == B_Visualiza) VisualizaRelatorio(Modelo());
    else ImprimeRelatorio(Modelo());
  } else if (Sender == B_Visualiza) {
    VisualizaDocumentoEditor(Sender, Modelo());
  } else {
    ImprimeDocumentoEditor(Sender, Modelo());
  }
}

void TF_ImprimeDocumento::CarregaSemTela(double ID, const TParametrosDocumento& Params) {
  // Runs the same path as a typed code, so the user's access is checked here too. If this model is
  // already loaded, its controls stay as they are, and parameters missing from Params keep their
  // earlier values.
  edtDocumento->SetText(FormatFloat("0", ID));
  edtDocumentoExit(edtDocumento);
  for (const auto& [nome, valor] : Params) {
    // A name without a control gives null, fails the three casts and is ignored.
    TControl* controle = ControleParametro(nome);
    if (auto* data = dynamic_cast<TDateEdit*>(controle)) data->SetDate(valor.AsDateTime());
    else if (auto* memo = dynamic_cast<TMemo*>(controle)) memo->Lines.SetText(VarToStr(valor));
    else if (auto* edit = dynamic_cast<TEdit*>(controle)) edit->SetText(VarToStr(valor));
  }
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const TParametrosDocumento& Params, TObject* Sender) {
  // Sender has to be one of this form's own buttons, as Produz and MesclaDocumentos compare it
  // with them to choose between preview and print.
  CarregaSemTela(ID, Params);
  Produz(Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const TParametrosDocumento& Params, TObject* Sender) {
  CarregaSemTela(ID, Params);
  Produz(Sender);
}

void TF_ImprimeDocumento::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  RemoveConsultas(Modelo());
  FechaEditores();
}

// --- the word processor ---

void TF_ImprimeDocumento::VisualizaDocumentoEditor(TObject* Sender, double modelo) {
  if (VerificaEditorTexto(Editor) == "NENHUM") {
    Mensagem(kSemEditorTexto, kErro);
    return;
  }
  GeraDocumentoOpenOffice(Sender, modelo);
  // The merged copies are shown as this platform shows previews: as PDF, opened by the desktop.
  for (const std::string& arquivo : gerados_) os::Shell().Open(arquivo);
  Mensagem(kProcessoConcluido, kInformacao, kTituloAviso);
}

void TF_ImprimeDocumento::ImprimeDocumentoEditor(TObject* Sender, double modelo) {
  if (VerificaEditorTexto(Editor) == "NENHUM") {
    Mensagem(kSemEditorTexto, kErro);
    return;
  }
  // The documents are closed once printing returns, also when the user cancels the dialog. A
  // preview leaves them open until another model is chosen or the form closes.
  ImprimeOpenOffice(Sender, modelo);
  FechaEditores();
}

bool TF_ImprimeDocumento::IniciaOpenOffice() { return Editor.Inicia(); }

void TF_ImprimeDocumento::GeraDocumentoOpenOffice(TObject* Sender, double modelo) {
  gerados_.clear();
  if (!IniciaOpenOffice()) return;
  try {
    // The order matters: queries first, then their values, then the model's file on disk, because
    // the merge opens both the queries and that file.
    RemoveConsultas(modelo);
    CriaConsultas("D", modelo);
    AtribuiParametros("D", modelo);
    const std::string arquivo = ArquivoMescla(DiretorioTemp, Texto(Q_Reports, "NOME_ARQUIVO"));
    GravaArquivoModelo(arquivo, Q_Reports.FieldByName("MODELO"));
    MesclaDocumentos(arquivo, "OPENOFFICE", Sender, modelo);
  } catch (const EAbort&) {
    // A deliberate Abort passes through untouched; otherwise the handler below would report it as
    // an inaccessible model.
    throw;
  } catch (const Exception& erro) {
    gerados_.clear();
    Mensagem(ModeloInacessivel(erro), kAviso);
  }
}

void TF_ImprimeDocumento::AbreDocumentoOpenOffice(const std::string& arquivo, size_t indice, TObject* Sender) {
  Editor.Abre(arquivo, indice, Sender == B_Imprime);
}

void TF_ImprimeDocumento::MesclaDocumentos(const std::string& arquivo, const std::string& /*editor*/, TObject* Sender,
                                           double modelo) {
  data::Query topo;
  topo.SQL.SetText(
      "SELECT nome FROM korva.modelo_documento_query WHERE id_modelo_documento = :modelo AND NVL(pesquisa, 0) = 0 "
      "AND id_query_master IS NULL");
  topo.ParamByName("modelo").SetAsFloat(modelo);
  topo.Open();
  const std::filesystem::path base(arquivo);
  // Each copy's preview beside the model's file: its name, the copy's number and ".pdf".
  const auto guarda = [&](size_t indice) {
    // Copies count from 0: "/tmp/contrato.odt" with three rows gives contrato-0.pdf,
    // contrato-1.pdf and contrato-2.pdf.
    const std::string pdf = (base.parent_path() / (base.stem().string() + "-" + std::to_string(indice) + ".pdf")).string();
    if (Sender != B_Imprime) Editor.ExportaPdf(indice, pdf);
    // Recorded even when printing, where no PDF is written, because ImprimeOpenOffice takes the
    // copy's name from the entry with the same index as its slot.
    gerados_.push_back(pdf);
  };
  // A model without a master query has no rows to merge, so its file is opened once, as it stands.
  if (topo.IsEmpty()) {
    AbreDocumentoOpenOffice(arquivo, 0, Sender);
    guarda(0);
    return;
  }
  data::Query* dados = Consulta(Texto(topo, "NOME"));
  if (dados == nullptr) return;
  if (!dados->Active()) dados->Open();
  // One slot per row of the master query, made before the loop fills them by index. With no rows
  // there are no slots, and ImprimeOpenOffice returns without showing its dialog.
  Editor.DocOpenOffice.assign(static_cast<size_t>(dados->RecordCount()), office::UnoObject());
  size_t indice = 0;
  for (dados->First(); !dados->Eof(); dados->Next(), ++indice) {
    AbreDocumentoOpenOffice(arquivo, indice, Sender);
    Editor.Mescla(indice, *dados);
    guarda(indice);
  }
}

void TF_ImprimeDocumento::ImprimeOpenOffice(TObject* Sender, double modelo) {
  GeraDocumentoOpenOffice(Sender, modelo);
  // The first test spares the user a print dialog when nothing was produced. The copies are
  // already merged by now, so cancelling loses only the printing.
  if (Editor.DocOpenOffice.empty() || !PrintDialog1->Execute()) return;
  const std::string impressora = print::Printer().CurrentPrinterName();
  if (impressora.empty()) {
    Mensagem(kSemImpressora, kAviso);
    return;
  }
  const int copias = PrintDialog1->Copies <= 0 ? 1 : PrintDialog1->Copies;
  for (size_t i = 0; i < Editor.DocOpenOffice.size(); ++i) {
    // Slots without an open document are passed over, while i still matches the entries of
    // gerados_.
    if (!Editor.Aberta(i)) continue;
    try {
      Editor.Imprime(i, impressora, copias);
      NoteHostScript("printed on " + impressora + ": " + std::filesystem::path(gerados_.at(i)).stem().string() + " (" +
                     std::to_string(copias) + " cópia(s))");
      AguardaImpressora([this] { return QuantidadeTrabalhosImpressora(); });
    } catch (const Exception& erro) {
      // A copy that cannot be printed is told and skipped; the others still print.
      Mensagem(erro.what(), kAviso);
    }
  }
  Mensagem(kProcessoConcluido, kInformacao, kTituloAviso);
}

int TF_ImprimeDocumento::QuantidadeTrabalhosImpressora() { return print::QueuedJobs(print::Printer().CurrentPrinterName()); }

void TF_ImprimeDocumento::FechaEditores() { Editor.Fecha(); }

}  // namespace korva::edoc
