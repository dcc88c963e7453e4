// Every form of both libraries' screens, one row each, opened on the demo company as korva-host
// init makes it and drawn on the desktop by the way a clerk reaches it: its window is readable and
// reads as a clerk needs (screen_record_file.h: every input labelled, every label naming
// something, nothing overlapping, no row that shows nothing taking height), and no control it
// shows has no size. A screen that shows other inputs in another state (a criterion, a period of
// the clerk's own) is driven into it and read there too. The main screens' fuller paths are
// screens_test.cpp's.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "desktop_fixture.h"
#include "screen_record_file.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

// One form of the libraries, reached from the entry point that opens it on the demo company:
// the script plays a clerk's way to it (and back out), and the form's window is what is read.
struct FormCase {
  const char* form;  // the window checked
  const char* library;
  const char* entry;
  std::string script = "close\n";
  std::vector<std::string> arguments = {};
  std::vector<std::string> sql = {};  // what the host's side holds before the call
  const char* state = "";   // the state the script leaves the form in, when not the one it opens in
  bool invoiceFirst = false;  // the day's first load list invoiced, sent and authorised first
  bool documentService = false;  // the screen reaches the electronic-document service
  bool scrolls = false;     // holds more than a window shows at once
  std::vector<std::string> dividers = {};  // the tool bar's dividers
  std::vector<std::pair<std::string, std::string>> texts = {};  // controls and the text each shows
  std::vector<std::vector<std::string>> rows = {};  // controls on one row (screen_record_file.h: RowFaults)
};

void PrintTo(const FormCase& form, std::ostream* out) { *out << form.form << form.state; }

// Notarel's notes of the day, their first note's correction letters.
constexpr const char* kCartas =
    "form TF_NotasFiscais\ncheck CkbEmEmissao on\ncheck CkbEmitidas on\nclick B_Localiza\ngrid DBGrid1 row 1\n"
    "click btnCartaCorrecao\nform TF_CartaCorrecaoEletronica\n";

// A Faturel screen as the clerk leaves it after the script's steps, read before it closes.
FormCase InState(const char* form, const char* entry, const std::string& steps, const char* state) {
  return {.form = form, .library = "faturel", .entry = entry, .script = steps + "close\n", .state = state};
}

const std::vector<FormCase>& Forms() {
  static const std::vector<FormCase> forms = {
      {"TF_Faturamento", "faturel", "executa_faturamento"},
      {.form = "TF_Faturamento_Detalhe_Romaneio", .library = "faturel", .entry = "executa_faturamento",
       .script = "form TF_Faturamento\npage pgcPrincipal = Faturamento\ncheck cbPendentes on\n"
                 "grid cxGrid1DBTableView1 mark 1\nclick b_fechamento\nform TF_Faturamento_Detalhe_Romaneio\nclose\n"
                 "form TF_Faturamento\nclose\n",
       .arguments = {"--empresa", "5"}, .scrolls = true},
      // The day's first load list invoiced and opened in the electronic-document manager.
      {.form = "TF_eDoc", .library = "faturel", .entry = "executa_faturamento",
       .script = "form TF_Faturamento\ncheck cbAptosFaturar on\ncheck cbFaturados on\nclick B_Localiza\n"
                 "grid cxGrid1DBTableView1 mark 1\nclick b_faturar\nmessage Yes Confirma a geração do Faturamento ?\n"
                 "message OK Processamento Concluído!\ngrid cxGrid1DBTableView1 mark 1\nclick b_eDoc\nform TF_eDoc\n"
                 "close\nform TF_Faturamento\nclose\n",
       .documentService = true},
      {"TF_Nota_Avulsa", "faturel", "ex_nota_avulsa"},
      {.form = "TF_Nota_Avulsa_Detalhe", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa\nclose\n"},
      // A company that shows the number's complement ("Número … a …") and prints notes by hand.
      {.form = "TF_Nota_Avulsa_Detalhe", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa\nclose\n",
       .sql = {"UPDATE korva.config_korva SET visualiza_numero_complemento = 1, calculo_faturamento = 'METODO_A'"},
       .state = "NumeroComplemento"},
      {.form = "TF_Nota_Avulsa_Detalhe_Item", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                 "type DBEdit17 = 2\npage PageControl1 = Itens\nclick b_add_item\nform TF_Nota_Avulsa_Detalhe_Item\n"
                 "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                 "form TF_Nota_Avulsa\nclose\n"},
      {"TF_DigitacaoPedido", "faturel", "ex_digitacao_pedido"},
      InState("TF_DigitacaoPedido", "ex_digitacao_pedido", "select ComboPeriodo = Periodo Personalizado\n",
              "PeriodoPersonalizado"),
      {.form = "TF_DigitacaoPedidoDetalhe", .library = "faturel", .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\nclick B_Novo\nform TF_DigitacaoPedidoDetalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_DigitacaoPedido\nclose\n",
       .scrolls = true},
      // A delivery returned for re-invoicing, which the host lists to the screen.
      {.form = "TF_DigitacaoPedidoDetalhe", .library = "faturel", .entry = "ex_pedido_refaturamento_boletim",
       .script = "close\nmessage No Dados alterados. Deseja gravar o registro?\n", .arguments = {"--lista", "21=70"},
       .sql = {"INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
               "codigo_empresa, codigo_cliente, refaturamento, pendente_refaturamento, data) SELECT 70, "
               "sequencial_pedido, 1, 11, 1, 0, SYSDATE FROM korva_ven.pedido WHERE numero_pedido = 1001"},
       .scrolls = true},
      {"TF_Recebimento_Titulo", "faturel", "ex_recebimento_titulo"},
      // Each other criterion's inputs, once the clerk has chosen it.
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Número Título\n", "NumeroTitulo"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Cliente\n", "Cliente"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Período\n", "Periodo"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Código Barras\n", "CodigoBarras"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Representante\n", "Representante"),
      {"TF_Titulo_Receber_Novo", "faturel", "ex_titulo_receber"},
      {"TF_Titulo_Pagar", "faturel", "ex_titulo_pagar"},
      {.form = "TF_Titulo_Pagar_Detalhe", .library = "faturel", .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\nclick B_Novo\nform TF_Titulo_Pagar_Detalhe\nclick B_Sair\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar\nclose\n"},
      {"TF_Nota_Entrada_Novo", "faturel", "ex_nota_entrada"},
      // A received NF-e the inbound-invoice screen imported, in the document manager: its print
      // label and its three buttons on one row, and the received note on its page.
      {.form = "TF_eDoc", .library = "faturel", .entry = "ex_nota_entrada",
       .script = "form TF_Nota_Entrada_Novo\nclick btnLocaliza\ngrid view_NotasEntrada row 1\nclick BtneDoc\n"
                 "form TF_eDoc\nclose\nform TF_Nota_Entrada_Novo\nclose\n",
       .sql = {"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente) "
               "VALUES (9701, 1, 'A', 1)",
               "INSERT INTO korva_nfe.nota_destinada (id_nota_fiscal, codigo_empresa, importada, especie, chave_acesso) "
               "VALUES (9701, 1, 1, 'nfe', '50261266777888000172550010000045211452145217')",
               "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
               "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
               "codigo_indice, importada, valor_total, total_produtos, id_nota_fiscal) VALUES (9701, 1, 4521, '1', 'NFE', "
               "'A', 'M', TRUNC(SYSDATE), TRUNC(SYSDATE), 1, 61, 1, 1, 100, 100, 9701)"},
       .state = "DocumentoRecebido", .documentService = true,
       .texts = {{"DBTextDFeDocumento", "4521"}, {"DBTextDFeRazaoSocial", "Frigorífico Boi Gordo Ltda"}},
       .rows = {{"LblDanfeDacte", "btnImprime", "btnPreview", "btnExporta"}}},
      {.form = "TF_Nota_Entrada_Detalhe_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = "form TF_Nota_Entrada_Novo\nclick B_Novo\nform TF_Nota_Entrada_Detalhe_Novo\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Entrada_Novo\nclose\n",
       .scrolls = true},
      {.form = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", .library = "faturel", .entry = "ex_importacao_xml_entrada",
       .script = "open 50261266777888000172550010000045211452145217-nfe.xml\nclose\n", .scrolls = true},
      {"TF_LayoutNotaFiscal", "faturel", "ex_layout_nota_fiscal"},
      {"TF_MotivoDevolucao", "faturel", "ex_motivo_devolucao"},
      {"TF_LiberacaoPreco", "faturel", "ex_liberacao_preco"},
      // The client's picker beside its edit keeps the search mark, though it has a hint.
      {.form = "TF_Solicita_Alteracao_Limite_Credito", .library = "faturel",
       .entry = "ex_solicita_alteracao_limite_credito", .texts = {{"B_ClienteSolicitaLimite", ""}}},
      {.form = "TF_DevolucaoExportacaoProdutosManual", .library = "faturel",
       .entry = "ex_devolucao_exportacao_produtos_manual", .arguments = {"--lista", "0=4"}},
      {"TF_Instrucao_Titulo", "faturel", "ex_instrucao_titulo"},
      InState("TF_Instrucao_Titulo", "ex_instrucao_titulo", "check CheckBox1 on\n", "Periodo"),
      // The closed folders' titles of one title species.
      InState("TF_Instrucao_Titulo", "ex_instrucao_titulo", "check CheckBox2 on\ncheck cbEspecie on\n", "EspecieTitulo"),
      // The demo's instruction that moves a receivable to another collection species, to the bank
      // slip's: the species and its current account.
      InState("TF_Instrucao_Titulo", "ex_instrucao_titulo", "type Edit_Instrucao = 3\ntype Edit_Especie = 2\n",
              "TrocaEspecie"),
      {.form = "TF_Banco", .library = "faturel", .entry = "ex_banco", .dividers = {"ToolButton5", "ToolButton6"}},
      {.form = "TF_DevolucaoMercadoriaAssistente", .library = "faturel", .entry = "ex_devolucao_mercadoria",
       .arguments = {"--lista", "22=1"}},
      {"TF_NotasFiscais", "notarel", "Ex_F_NotasFiscais"},
      {.form = "TF_NotasFiscaisDetalhe", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = "form TF_NotasFiscais\ncheck CkbEmEmissao on\ncheck CkbEmitidas on\nclick B_Localiza\n"
                 "grid DBGrid1 row 1\nclick B_Altera\nform TF_NotasFiscaisDetalhe\nclose\nform TF_NotasFiscais\nclose\n",
       .invoiceFirst = true, .scrolls = true},
      // A note with no letter yet.
      {.form = "TF_CartaCorrecaoEletronica", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = std::string(kCartas) + "close\nform TF_NotasFiscais\nclose\n", .invoiceFirst = true},
      {.form = "TF_CartaCorrecaoEletronicaDetalhe", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = std::string(kCartas) + "click B_Novo\nform TF_CartaCorrecaoEletronicaDetalhe\nclick B_Sair\n"
                 "form TF_CartaCorrecaoEletronica\nclose\nform TF_NotasFiscais\nclose\n",
       .invoiceFirst = true},
  };
  return forms;
}

// A control shown with no width or no height, but for one with nothing to show (no text, no
// control of its own shown).
std::vector<std::string> ZeroSized(const ScreenRecord& record) {
  std::vector<std::string> faults;
  for (const RecordedControl& control : record.controls) {
    if (control.width > 0 && control.height > 0) continue;
    const bool holds = std::any_of(record.controls.begin(), record.controls.end(),
                                   [&](const RecordedControl& child) { return child.parent == control.name; });
    if (control.model.empty() && !holds) continue;
    faults.push_back(control.name + " (" + control.className + ") is shown " + std::to_string(control.width) + "x" +
                     std::to_string(control.height));
  }
  return faults;
}

// Whether the control's part of the window's screenshot holds an upright line: a column whose
// pixels, but for a few at the ends, differ from the bar's colour at the control's corner.
bool DrawsUprightLine(const std::string& folder, const ScreenRecord& record, const std::string& name) {
  const QImage shot(QString::fromStdString(folder + "/" + record.className + ".png"));
  const RecordedControl* control = record.Find(name);
  if (shot.isNull() || control == nullptr || control->height < 4) return false;
  const QColor bar = shot.pixelColor(control->left, control->top);
  for (int x = control->left; x < control->Right() && x < shot.width(); ++x) {
    int marked = 0;
    for (int y = control->top; y < control->Bottom() && y < shot.height(); ++y)
      if (shot.pixelColor(x, y) != bar) ++marked;
    if (marked * 10 >= control->height * 7) return true;
  }
  return false;
}

class EveryFormTest : public DesktopTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(EveryFormTest, OpensReadableOnTheDemoCompany) {
  const FormCase& form = GetParam();
  fs::copy_file(SourceDir() + "/scripts/roteiros/jornada4/50261266777888000172550010000045211452145217-nfe.xml",
                dir_.File("50261266777888000172550010000045211452145217-nfe.xml"));
  for (const std::string& statement : form.sql) Sql(statement);
  const std::string folder = ScreensFolder(std::string("every/") + form.entry + "/" + form.form + form.state);
  if (form.invoiceFirst || form.documentService) StartDocumentService();
  if (form.invoiceFirst) {
    const std::vector<std::string> arguments{"--modal", "--script", SourceDir() + "/scripts/roteiros/faturamento.txt"};
    const ProcessResult invoiced =
        RunProcess(ShowCommand("faturel", "executa_faturamento", folder, arguments), "", dir_.Path().string());
    ASSERT_EQ(invoiced.exitCode, 0) << invoiced.output;
  }
  const std::string script = dir_.File("roteiro.txt");
  std::ofstream(script) << form.script;
  std::vector<std::string> arguments = form.arguments;
  arguments.insert(arguments.end(), {"--modal", "--script", script});
  const ProcessResult run = RunProcess(ShowCommand(form.library, form.entry, folder, arguments), "", dir_.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto record = ReadScreenRecord(folder, form.form);
  ASSERT_TRUE(record.has_value()) << "no screen record of " << form.form << "\n" << run.output;
  EXPECT_FALSE(record->controls.empty());
  for (const std::string& fault : ReadabilityFaults(*record, form.scrolls)) ADD_FAILURE() << fault;
  for (const std::string& fault : LabellingFaults(*record)) ADD_FAILURE() << fault;
  for (const std::string& fault : ZeroSized(*record)) ADD_FAILURE() << fault;
  for (const std::string& fault : BlankRows(*record)) ADD_FAILURE() << fault;
  for (const auto& [name, text] : form.texts) {
    const RecordedControl* control = record->Find(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->shown, text) << name;
  }
  for (const auto& row : form.rows)
    for (const std::string& fault : RowFaults(*record, row)) ADD_FAILURE() << fault;
  for (const std::string& divider : form.dividers)
    EXPECT_TRUE(DrawsUprightLine(folder, *record, divider)) << divider << " is not drawn as a line";
}

INSTANTIATE_TEST_SUITE_P(EveryForm, EveryFormTest, ::testing::ValuesIn(Forms()),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                           std::string name = std::string(info.param.form) + "_" + info.param.entry;
                           if (*info.param.state != '\0') name += std::string("_") + info.param.state;
                           return name;
                         });

}  // namespace
}  // namespace korva::test
