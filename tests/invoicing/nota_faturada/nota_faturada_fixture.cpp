/*
 * Seeds a database with companies, parameters, an employee, a category and a customer, then builds
 * the invoicing screen and the notes screen that comes with it. Tests add their own load lists
 * with Romaneio and notes with Nota, call Mostra to position and show the screen, then read or
 * move the grid through Notas and VaiPara. The forms are reached through global pointers, and the
 * clocks, the editor factory and the audit flag are global too, so the destructor puts them back
 * for the next test. Rows have to be inserted before Mostra for the screen to open on them.
 */
#include "nota_faturada_fixture.h"

#include "frame/korva_audit.h"
#include "invoicing/nota_faturada/f_faturamento_nota_saida.h"
#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

// Binds its edits to the data source of the global F_Nota_Faturada, so that pointer has to be set
// before an editor is built. The edits follow the notes grid's current record and hold no data of
// their own.
EdicaoNotaTeste::EdicaoNotaTeste(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes Nota Fiscal";
  const auto edita = [this](const char* name, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name);
    edit->SetDataSource(&F_Nota_Faturada->DS_Nota_Fiscal);
    edit->SetDataField(field);
    return edit;
  };
  E_Nota = edita("E_Nota", "NOTA_SAIDA");
  E_Pedido = edita("E_Pedido", "SEQUENCIAL_PEDIDO");
  E_Cliente = edita("E_Cliente", "CODIGO_CLIENTE");
  E_Categoria = edita("E_Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO");
  FirstTabField = E_Nota;
}

NotaFaturadaFixture::NotaFaturadaFixture(bool editorDoModulo) {
  const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 0, 0);
  // Server and local clock get the same instant, so a date taken from either one agrees with the
  // other and does not depend on the day of the run.
  sql::SetServerClock(agora);
  SetClock(agora);
  db_.Database().Connection().SetSessionUser("JOAO");
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria, forma_faturamento, faturamento_manual, "
          "controla_formulario) VALUES (0, 'P', 1, 0)");
  Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, sequencial_pais, sif) "
          "VALUES (1, 'Korva Carnes', 'FRIG', '11.111.111/0001-11', 1, '1234')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, sequencial_pais) "
          "VALUES (2, 'Korva Outros', 'OUTR', '22.222.222/0001-22', 1)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, sequencial_pais) "
          "VALUES (3, 'Korva Agro', 'AGRI', '33.333.333/0001-33', 1)");
  // All three companies start with electronic notes and fiscal seals off. A test that needs them
  // updates korva_ven.parametros afterwards.
  for (int empresa : {1, 2, 3}) {
    Execute("INSERT INTO korva.empresas_permitidas VALUES (" + std::to_string(empresa) + ")");
    Execute("INSERT INTO korva_ven.parametros (codigo_empresa, serie, utiliza_nfe, utiliza_selo_fiscal, "
            "sequencial_transportadora) VALUES (" + std::to_string(empresa) + ", '1', 0, 0, 7)");
  }
  Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, cancelar_pedido, alterar_nota_saida) "
          "VALUES (1, 'João', 'JOAO', 1, 1)");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia) "
          "VALUES (10, 100, 'Cliente A', 'Fantasia A')");
  Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CO')");
  Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (2, 'CA')");

  // Installed before the forms are created, so the editor choice is already in place for anything
  // they open.
  if (editorDoModulo)
    RegistraEdicaoNotaSaida();
  else
    FormulariosNotaFaturada().criaEdicaoNotaSaida = [](TComponent& owner) {
      return CreateOwned<EdicaoNotaTeste>(owner);
    };
  faturamento_ = CreateForm<invoicing::TF_Faturamento>();
  invoicing::F_Faturamento = faturamento_.get();
  // Read after CreateForm, because F_Nota_Faturada is filled in while the invoicing form is being
  // built. form_ is a plain pointer and does not own the screen.
  form_ = F_Nota_Faturada;
  // The invoicing screen's current load list, read by key.
  data::Query& romaneio = faturamento_->Q_Romaneio;
  // The list's own handler is dropped and its SQL replaced by a lookup on one key, so a test
  // chooses the load list through the :romaneio parameter alone.
  romaneio.AfterOpen = nullptr;
  romaneio.SQL.SetText(
      "SELECT r.sequencial_romaneio, r.codigo_empresa, r.sequencial_transportadora, r.frete, r.distribuir, "
      "(SELECT COUNT(*) FROM korva_ven.pedido p, korva_fin.cliente c, korva_ven.representante rp, "
      "korva_ven.tipo_comissao t WHERE p.sequencial_romaneio = r.sequencial_romaneio "
      "AND c.codigo_cliente = p.codigo_cliente AND rp.codigo_representante = p.codigo_representante "
      "AND rp.id_entidade = c.id_entidade AND t.id_tipo_comissao = p.id_tipo_comissao AND t.composicao = 'R') marchant "
      "FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = :romaneio");
  // Without its scroll handler, the Locate in Posiciona moves the company query and triggers
  // nothing else.
  faturamento_->Q_Empresa.AfterScroll = nullptr;
}

NotaFaturadaFixture::~NotaFaturadaFixture() {
  // The form is destroyed first, while the global pointer, the factories and the fixed clocks
  // still stand for any code that runs during its destruction.
  faturamento_.reset();
  invoicing::F_Faturamento = nullptr;
  FormulariosNotaFaturada() = TFormulariosNotaFaturada{};
  LogAuditoriaLiberado = false;
  sql::SetServerClock(std::nullopt);
  SetClock(std::nullopt);
}

// Order numbers are the key plus 9000, so order 101 is number 9101 and a mix-up of key and number
// shows. All orders belong to customer 10, and species 0 is stored as NULL.
void NotaFaturadaFixture::Romaneio(int romaneio, int empresa, std::initializer_list<int> pedidos, int especie) {
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (" + std::to_string(romaneio) +
          ", " + std::to_string(empresa) + ")");
  for (int pedido : pedidos)
    Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
            "numero_pedido, codigo_cliente, id_especie_cobranca) VALUES (" +
            std::to_string(pedido) + ", " + std::to_string(empresa) + ", 'F', " + std::to_string(romaneio) + ", " +
            std::to_string(pedido + 9000) + ", 10, " + (especie == 0 ? "NULL" : std::to_string(especie)) + ")");
}

// The key and the printed number are separate values. Order and load list are written as given, so
// a note may name an order that was not inserted. Each note starts in category 1 and series '1'.
void NotaFaturadaFixture::Nota(const NotaTeste& n) {
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
          "sequencial_romaneio, situacao, origem, codigo_cliente, sequencial_categoria_pedido, valor_total, serie, "
          "data_saida) VALUES (" +
          std::to_string(n.chave) + ", " + std::to_string(n.nota) + ", " + std::to_string(n.empresa) + ", " +
          std::to_string(n.pedido) + ", " + std::to_string(n.romaneio) + ", '" + n.situacao + "', 'A', " +
          std::to_string(n.cliente) + ", 1, " + std::to_string(n.valor) + ", '1', SYSDATE)");
}

void NotaFaturadaFixture::Posiciona(int romaneio) {
  data::Query& q = faturamento_->Q_Romaneio;
  // The parameter is changed while the query is closed, and the company is located from the row
  // just loaded, so both queries agree.
  q.Close();
  q.ParamByName("romaneio").SetValue(Variant(romaneio));
  q.Open();
  faturamento_->Q_Empresa.Locate("CODIGO_EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value());
}

void NotaFaturadaFixture::Mostra(int romaneio) {
  Posiciona(romaneio);
  form_->Show();
}

std::string NotaFaturadaFixture::Notas() {
  std::string notas;
  data::Query& q = form_->Q_Nota_Fiscal;
  for (int linha = 1; linha <= q.RecordCount(); ++linha) {
    // The scope object is kept in a local so that the chosen record stays in view until both of
    // its fields have been read.
    auto escopo = q.ShowRecord(linha);
    notas += (notas.empty() ? "" : " ") + q.FieldByName("NOTA_SAIDA").AsString() + ":" +
             q.FieldByName("SITUACAO").AsString();
  }
  return notas;
}

void NotaFaturadaFixture::VaiPara(int nota) {
  // A failed ASSERT leaves this function only. The calling test goes on with the grid where it
  // was, although it is already marked as failed.
  ASSERT_TRUE(form_->Q_Nota_Fiscal.Locate("NOTA_SAIDA", Variant(nota))) << "note " << nota;
}

}  // namespace korva::test
