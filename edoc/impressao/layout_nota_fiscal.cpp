/*
 * Turns the JSON text of a note layout into a band report. CarregarLayoutNotaFiscal parses the
 * text, then passes the page, the main pipeline and the six bands to TLeitorLayout, whose Banda
 * and Elemento descend to the single labels, fields and lines. Values go through typed readers
 * that take a missing or null member as its default and raise on one of the wrong type. Pipelines
 * are resolved by name while reading, so the finished report points straight at the caller's data
 * sets, which must live as long as the report uses them.
 */
#include "edoc/impressao/layout_nota_fiscal.h"

#include "platform/base/exceptions.h"
#include "platform/net/json_text.h"

namespace korva::edoc {

namespace {

using Json = nlohmann::json;

// Reads one layout. Every error carries the layout's name, which tells the person printing which
// stored text is meant. The reader holds references to the name and the pipeline map, so it must
// not outlive either; CarregarLayoutNotaFiscal keeps it as a local.
class TLeitorLayout {
 public:
  TLeitorLayout(const std::string& nome, const TPipelinesLayout& pipelines) : nome_(nome), pipelines_(pipelines) {}

  // Never returns: Variavel relies on this to end without a value, and the readers to go on using
  // an iterator they have just checked.
  [[noreturn]] void Erro(const std::string& oque) const {
    throw Exception("O layout de nota fiscal " + nome_ + " é inválido: " + oque);
  }

  double Numero(const Json& objeto, const char* membro, double padrao) const {
    const auto valor = objeto.find(membro);
    if (valor == objeto.end() || valor->is_null()) return padrao;
    if (!valor->is_number()) Erro(std::string("\"") + membro + "\" deve ser um número.");
    return valor->get<double>();
  }
  // Missing, null and "" all come back as "", so callers cannot tell an absent text from an empty
  // one.
  std::string Texto(const Json& objeto, const char* membro) const {
    const auto valor = objeto.find(membro);
    if (valor == objeto.end() || valor->is_null()) return "";
    if (!valor->is_string()) Erro(std::string("\"") + membro + "\" deve ser um texto.");
    return valor->get<std::string>();
  }
  bool Logico(const Json& objeto, const char* membro, bool padrao) const {
    const auto valor = objeto.find(membro);
    if (valor == objeto.end() || valor->is_null()) return padrao;
    if (!valor->is_boolean()) Erro(std::string("\"") + membro + "\" deve ser true ou false.");
    return valor->get<bool>();
  }
  const Json& Objeto(const Json& pai, const char* membro) const {
    // A reference is returned, so the empty object used for a missing member has to outlive the
    // call; a plain local would dangle. Reading from it yields defaults, so a page without
    // "margins" keeps the ones already in setup.
    static const Json vazio = Json::object();
    const auto valor = pai.find(membro);
    if (valor == pai.end() || valor->is_null()) return vazio;
    if (!valor->is_object()) Erro(std::string("\"") + membro + "\" deve ser um objeto.");
    return *valor;
  }

  data::DataSet* Pipeline(const std::string& nome) const {
    const auto pipeline = pipelines_.find(nome);
    if (pipeline == pipelines_.end()) Erro("o pipeline \"" + nome + "\" não existe na impressão de notas.");
    return pipeline->second;
  }

  // The values already in setup serve as defaults: {"width": 180} alone changes the width and
  // keeps the height. The size check comes last, on the resulting values.
  void Pagina(const Json& pagina, print::PageSetup& setup) const {
    setup.widthMm = Numero(pagina, "width", setup.widthMm);
    setup.heightMm = Numero(pagina, "height", setup.heightMm);
    const std::string orientacao = Texto(pagina, "orientation");
    if (orientacao == "landscape") setup.orientation = print::Orientation::Landscape;
    else if (!orientacao.empty() && orientacao != "portrait") Erro("orientação \"" + orientacao + "\" desconhecida.");
    const Json& margens = Objeto(pagina, "margins");
    setup.marginLeftMm = Numero(margens, "left", setup.marginLeftMm);
    setup.marginTopMm = Numero(margens, "top", setup.marginTopMm);
    setup.marginRightMm = Numero(margens, "right", setup.marginRightMm);
    setup.marginBottomMm = Numero(margens, "bottom", setup.marginBottomMm);
    if (setup.widthMm <= 0 || setup.heightMm <= 0) Erro("a página deve ter largura e altura.");
  }

  void Elemento(const Json& definicao, print::ReportBand& banda) const {
    if (!definicao.is_object()) Erro("cada elemento deve ser um objeto.");
    const std::string tipo = Texto(definicao, "type");
    const std::string nome = Texto(definicao, "name");
    const double left = Numero(definicao, "left", 0), top = Numero(definicao, "top", 0);
    const double width = Numero(definicao, "width", 0), height = Numero(definicao, "height", 0);
    print::ReportElement* elemento = nullptr;
    if (tipo == "label") {
      elemento = &banda.AddLabel(nome, Texto(definicao, "text"), left, top, width, height);
    } else if (tipo == "field" || tipo == "memo") {
      elemento = tipo == "field" ? &banda.AddField(nome, Texto(definicao, "field"), left, top, width, height)
                                 : &banda.AddMemo(nome, left, top, width, height);
      elemento->FieldName = Texto(definicao, "field");
      // A field must name the column it prints. A memo without one prints its fixed "text" instead
      // and needs no pipeline; once a column is named, the pipeline is looked up for both kinds.
      if (elemento->FieldName.empty()) {
        if (tipo == "field") Erro("o campo " + nome + " não diz qual campo imprime.");
        elemento->Caption = Texto(definicao, "text");
      } else {
        elemento->DataSet = Pipeline(Texto(definicao, "pipeline"));
      }
      elemento->Stretch = Logico(definicao, "stretch", true);
    } else if (tipo == "variable") {
      elemento = &banda.AddSystemVariable(nome, Variavel(Texto(definicao, "variable")), left, top, width, height);
      elemento->Caption = Texto(definicao, "text");
    } else if (tipo == "line" || tipo == "shape") {
      elemento = tipo == "line" ? &banda.AddLine(nome, left, top, width, height)
                                : &banda.AddShape(nome, left, top, width, height);
      elemento->LineWidthPt = Numero(definicao, "lineWidth", elemento->LineWidthPt);
      elemento->Filled = Logico(definicao, "filled", false);
    } else {
      Erro("tipo de elemento \"" + tipo + "\" desconhecido.");
    }
    elemento->DisplayFormat = Texto(definicao, "format");
    const std::string alinhamento = Texto(definicao, "align");
    if (alinhamento == "center") elemento->Alignment = print::Alignment::Center;
    else if (alinhamento == "right") elemento->Alignment = print::Alignment::Right;
    else if (!alinhamento.empty() && alinhamento != "left") Erro("alinhamento \"" + alinhamento + "\" desconhecido.");
    const Json& fonte = Objeto(definicao, "font");
    if (const std::string familia = Texto(fonte, "name"); !familia.empty()) elemento->Font.name = familia;
    // Family and size fall back to what the new element came with, but bold and italic are
    // switched off unless the layout sets them.
    elemento->Font.size = Numero(fonte, "size", elemento->Font.size);
    elemento->Font.bold = Logico(fonte, "bold", false);
    elemento->Font.italic = Logico(fonte, "italic", false);
  }

  // A band missing from the layout gets height 0 and no elements. Elements are added in the order
  // of the list.
  void Banda(const Json& raiz, const char* membro, print::ReportBand& banda) const {
    const Json& definicao = Objeto(raiz, membro);
    banda.Height = Numero(definicao, "height", 0);
    const auto elementos = definicao.find("elements");
    if (elementos == definicao.end() || elementos->is_null()) return;
    if (!elementos->is_array()) Erro(std::string("os elementos de \"") + membro + "\" devem ser uma lista.");
    for (const Json& elemento : *elementos) Elemento(elemento, banda);
  }

 private:
  print::SystemVariableKind Variavel(const std::string& nome) const {
    if (nome == "date") return print::SystemVariableKind::Date;
    if (nome == "time") return print::SystemVariableKind::Time;
    if (nome == "dateTime") return print::SystemVariableKind::DateTime;
    if (nome == "pageNumber") return print::SystemVariableKind::PageNumber;
    if (nome == "pageCount") return print::SystemVariableKind::PageCount;
    if (nome == "pageNofM") return print::SystemVariableKind::PageNofM;
    Erro("variável \"" + nome + "\" desconhecida.");
  }

  const std::string& nome_;
  const TPipelinesLayout& pipelines_;
};

}  // namespace

// Fills report while it reads, so an error in a later band leaves the earlier ones in place: a
// report that raised here is only partly built.
void CarregarLayoutNotaFiscal(const std::string& nome, const std::string& modelo, const TPipelinesLayout& pipelines,
                              print::Report& report) {
  const TLeitorLayout leitor(nome, pipelines);
  Json raiz;
  // Parser exceptions are turned into the reader's own error, so callers see one kind of exception
  // that names the layout.
  try {
    raiz = net::ParseJson(modelo);
  } catch (const Json::exception&) {
    leitor.Erro("o texto não é um modelo de relatório.");
  }
  if (!raiz.is_object()) leitor.Erro("o texto não é um modelo de relatório.");
  report.DocumentName = nome;
  leitor.Pagina(leitor.Objeto(raiz, "page"), report.Page);
  // Without "dataPipeline" the report keeps the data set it came with.
  if (const std::string principal = leitor.Texto(raiz, "dataPipeline"); !principal.empty())
    report.DataSet = leitor.Pipeline(principal);
  leitor.Banda(raiz, "title", report.TitleBand);
  leitor.Banda(raiz, "pageHeader", report.HeaderBand);
  leitor.Banda(raiz, "columnHeader", report.ColumnHeaderBand);
  leitor.Banda(raiz, "detail", report.DetailBand);
  leitor.Banda(raiz, "summary", report.SummaryBand);
  leitor.Banda(raiz, "pageFooter", report.FooterBand);
}

}  // namespace korva::edoc
