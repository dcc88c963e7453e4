// Two clerks invoicing at once on one database file, each a korva-host run process playing the
// invoicing screen of the shipped libfaturel.so: 200 ready load lists (3 orders of 4 items each),
// 100 of today and 100 of yesterday. Two clerks at once, one invoicing today's load lists and the
// other yesterday's, over one clerk invoicing all 200 alone, prints as
// "ratio concurrent_invoicing". The engine serialises the writes, so the two clerks together
// cannot be much faster than one; a clerk who waited on a failure and a retry, or slept long
// after the other's lock was free, would show well above 1. Each side runs three times on a
// fresh copy of the database and the fastest is kept.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/sql/connection.h"
#include "server/database_setup.h"
#include "support/child_process.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace {

using namespace korva;

constexpr int kPorDia = 100;
constexpr int kPedidos = 3;
constexpr int kItens = 4;

void Preenche(const std::string& caminho) {
  auto db = server::OpenDatabase(caminho);
  db->StartTransaction();
  db->Execute("INSERT INTO korva.config_korva (ativa_log_auditoria, forma_faturamento) VALUES (0, 'N')");
  db->Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc) "
              "VALUES (1, 'Korva Carnes', 'FRIG', '11.111.111/0001-11')");
  db->Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  db->Execute("INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, identificacao_ambiente_nfe) "
              "VALUES (1, 1, 1)");
  db->Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, consulta_sit_cliente_sefaz) "
              "VALUES (1, 'Venda', 0)");
  db->Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social) VALUES (500, 77, 'Cliente')");
  db->Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, uf) "
              "VALUES (100, 500, 'Cliente', 'J', 'SP')");
  db->Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 'P1', 'Picanha')");
  int pedido = 1, item = 1;
  for (int romaneio = 1; romaneio <= 2 * kPorDia; ++romaneio) {
    // The first half is of today, the second of yesterday.
    db->Execute(fmt::format("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, "
                            "uf_placa, numero_lacre) VALUES ({}, 1, TRUNC(SYSDATE) - {} + 0.5, 'ABC1D23', 'SP', 'L{}')",
                            romaneio, romaneio <= kPorDia ? 0 : 1, romaneio));
    for (int p = 0; p < kPedidos; ++p, ++pedido) {
      db->Execute(fmt::format("INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, "
                              "sequencial_romaneio, reentrega, sequencial_categoria_pedido, codigo_cliente) "
                              "VALUES ({0}, {0}, 1, 'A', {1}, 0, 1, 100)",
                              pedido, romaneio));
      for (int i = 0; i < kItens; ++i, ++item)
        db->Execute(fmt::format("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                                "sequencial_produto, quantidade, quantidade_faturar, valor_unitario) "
                                "VALUES ({}, {}, 1, 10, 10, 12.5)",
                                item, pedido));
    }
  }
  db->Commit();
}

// A clerk's script: the ready load lists of each period in turn, the first row invoiced again and
// again until `quantidade` load lists of the period are invoiced.
std::string Roteiro(const std::vector<std::pair<std::string, int>>& periodos) {
  std::string roteiro =
      "form TF_Faturamento\n"
      "check cbPendentes off\n"
      "check cbAptosFaturar on\n";
  for (const auto& [periodo, quantidade] : periodos) {
    roteiro += "select ComboPeriodo = " + periodo + "\n";
    for (int i = 0; i < quantidade; ++i)
      roteiro +=
          "grid cxGrid1DBTableView1 mark 1\n"
          "click b_faturar\n"
          "message Yes Confirma a geração do Faturamento ?\n"
          "message OK Processamento Concluído!\n";
  }
  return roteiro + "close\n";
}

class Bancada {
 public:
  Bancada() : modelo_(dir_.File("modelo.db")) {
    test::CreateSchemaDatabase(modelo_, false);
    Preenche(modelo_);
    std::ofstream(dir_.File("sozinho.txt")) << Roteiro({{"Hoje", kPorDia}, {"Ontem", kPorDia}});
    std::ofstream(dir_.File("hoje.txt")) << Roteiro({{"Hoje", kPorDia}});
    std::ofstream(dir_.File("ontem.txt")) << Roteiro({{"Ontem", kPorDia}});
  }

  // Seconds for the clerks (one script each) to invoice everything at once, on a fresh copy.
  double Fatura(const std::vector<std::string>& roteiros) {
    const std::string banco = dir_.File("banco-" + std::to_string(++rodadas_) + ".db");
    std::filesystem::copy_file(modelo_, banco);
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<test::ChildProcess>> clerks;
    for (const std::string& roteiro : roteiros)
      clerks.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
          test::HostProgram(), "run", banco, test::FaturelLibrary(), "executa_faturamento", "--modal", "--script",
          dir_.File(roteiro), "--out", dir_.File("saida")}));
    for (auto& clerk : clerks)
      if (clerk->Wait(std::chrono::minutes(10)) != 0) throw std::runtime_error("a clerk failed:\n" + clerk->Output());
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    auto db = server::OpenDatabase(banco);
    auto notas = db->Prepare("SELECT COUNT(*) FROM korva_mat.nota_saida");
    notas->Step();
    if (notas->Value(0).AsInteger() != 2 * kPorDia * kPedidos)
      throw std::runtime_error(fmt::format("{} notes instead of {}", notas->Value(0).AsInteger(), 2 * kPorDia * kPedidos));
    return segundos;
  }

 private:
  test::TempDir dir_;
  std::string modelo_;
  int rodadas_ = 0;
};

}  // namespace

int main() {
  Bancada bancada;
  double sozinho = 1e9, juntos = 1e9;
  for (int repeticao = 0; repeticao < 3; ++repeticao) {
    sozinho = std::min(sozinho, bancada.Fatura({"sozinho.txt"}));
    juntos = std::min(juntos, bancada.Fatura({"hoje.txt", "ontem.txt"}));
    fmt::print("repetition {}: fastest so far one clerk 200 load lists {:.2f} s, two clerks 100 each at once {:.2f} s\n",
               repeticao + 1, sozinho, juntos);
  }
  fmt::print("ratio concurrent_invoicing {:.2f}\n", juntos / sozinho);
  return 0;
}
